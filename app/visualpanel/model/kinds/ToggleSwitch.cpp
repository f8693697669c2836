#include "app/visualpanel/model/kinds/ToggleSwitch.h"

#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

namespace {

constexpr tagColor GrayText{0x6D6D6D};
constexpr tagColor WhiteText{0xFFFFFF};

} // namespace

CToggleSwitch::CToggleSwitch(CContainer* container, int objectId)
    : TPicturedControl(container, ObjectType::ToggleSwitch, objectId, 2)
{
    m_boundingBox = m_runtimeRect = {0, 0, 112, 32};
    m_image.ImageName = CControlShape::DefaultSwitchImage;
    m_labels.UseLabel = true;
    for (int i = 0; i < 2; ++i) {
        tagLabel& label = *m_labels.GetItem(i);
        label.Content = QString("TS%1").arg(objectId);
        // Readable on the default switch, whose pictures are dark in both positions, and under its lever, which
        // swings in the upper part of the picture.
        label.TextColor = WhiteText;
        label.Valign = Alignment::Bottom;
    }
}

QString CToggleSwitch::GetDefaultName() const
{
    return QString("TS_%1").arg(m_objectId);
}

void CToggleSwitch::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    TPicturedControl::CollectReferences(images, elements);
    g_fAddElementTag(elements, ReadElementTag);
    g_fAddElementTag(elements, WriteElementTag);
}

bool CToggleSwitch::ResetRuntimeState()
{
    if (m_pressed || m_captured)
        EndPress();
    m_shownState = 0;
    m_signalOn = m_lit = false;
    return CControl::ResetRuntimeState();
}

// A release that happens in another window never reaches the switch, so a held switch lets go here.
void CToggleSwitch::LoseFocus()
{
    CControl::LoseFocus();
    if (m_pressed || m_captured)
        EndPress();
}

ControlFlags CToggleSwitch::GetFlags() const
{
    return ControlFlag::TranslateTarget | ControlFlag::HasEnableState | ControlFlag::OccupiesRect |
           ControlFlag::TakesMouse;
}

std::optional<QString> CToggleSwitch::NavigationTarget(const QString& label)
{
    static const QString Prefix = "$SwitchToPanel ";
    const QString text = label.trimmed();
    if (!text.startsWith(Prefix) || !text.endsWith('$') || text.size() <= Prefix.size())
        return std::nullopt;
    return text.mid(Prefix.size(), text.size() - Prefix.size() - 1);
}

bool CToggleSwitch::HandleMouseMessage(MouseMessage message, int x, int y, Qt::KeyboardModifiers)
{
    const bool running = m_container && !m_container->IsEditMode();
    switch (message) {
    case MouseMessage::LeftUp:
        if (running && m_runtimeEnabled)
            return Release(x, y);
        // The press began while the switch could be used, and must not leave the mouse held or a bit ON.
        if (!m_pressed && !m_captured)
            return false;
        EndPress();
        return true;
    case MouseMessage::LeftDown:
    case MouseMessage::LeftDoubleClick:
        return running && m_runtimeEnabled && Press(x, y);
    case MouseMessage::Move:
        break;
    }
    return false;
}

bool CToggleSwitch::Press(int x, int y)
{
    if (!HitTest(x, y))
        return false;
    m_pressed = true;
    if (!m_captured) {
        m_container->SetCapture();
        m_captured = true;
    }
    if (!m_focus)
        m_container->SetFocusObject(this);
    Write(ValueToWrite(true));
    return true;
}

bool CToggleSwitch::Release(int x, int y)
{
    if (m_captured) {
        m_container->ReleaseCapture();
        m_captured = false;
    }
    if (HitTest(x, y)) {
        if (const std::optional<QString> panel = NavigationTarget(m_labels.GetItem(0)->Content)) {
            // A navigation writes nothing on release, but a momentary bit must not stay ON.
            m_container->SwitchToPanel(*panel);
            EndPress();
            return true;
        }
    }
    if (!m_pressed)
        return false;
    m_pressed = false;
    Write(ValueToWrite(false));
    return true;
}

void CToggleSwitch::EndPress()
{
    if (m_captured && m_container)
        m_container->ReleaseCapture();
    m_captured = false;
    if (std::exchange(m_pressed, false) && Style == SwitchStyle::Momentary)
        Write(QString("OFF"));
}

std::optional<QString> CToggleSwitch::ValueToWrite(bool onPress) const
{
    const bool writesNow = onPress != WriteWhenReleaseButton;
    switch (Style) {
    case SwitchStyle::Momentary:
        return onPress ? "ON" : "OFF";
    case SwitchStyle::SetON:
        return writesNow ? std::optional<QString>("ON") : std::nullopt;
    case SwitchStyle::SetOFF:
        return writesNow ? std::optional<QString>("OFF") : std::nullopt;
    case SwitchStyle::Toggle:
        // The opposite of the bit as read, whatever the picture shows.
        return writesNow ? std::optional<QString>(m_signalOn ? "OFF" : "ON") : std::nullopt;
    }
    return std::nullopt;
}

void CToggleSwitch::Write(const std::optional<QString>& value)
{
    if (value && !WriteElementTag.isEmpty() && m_container && m_container->IsMonitoring())
        m_container->WriteElementValue(WriteElementTag, *value);
}

void CToggleSwitch::UpdateRuntimeState()
{
    CControl::UpdateRuntimeState();
    // A switch that can no longer be used, or is no longer shown, takes no release: its press ends here.
    if ((m_justDisabled || !m_runtimeVisible) && (m_pressed || m_captured))
        EndPress();
    QString value;
    if (!ReadElementValue(ReadElementTag, value))
        return;
    m_signalOn = IsOnText(value);
    m_lit = m_signalOn != InvertSignal;
    const int state = m_lit ? 1 : 0;
    if (state == m_shownState)
        return;
    m_shownState = state;
    Repaint();
}

void CToggleSwitch::Draw()
{
    CControl::Draw();
    m_image.DrawState(m_runtimeRect, m_shownState, false);
    if (!m_labels.UseLabel)
        return;
    const bool enabled = m_container && m_container->IsEditMode() ? m_enable : m_runtimeEnabled;
    m_labels.DrawLabel(m_signalOn ? 1 : 0, m_runtimeRect, enabled ? std::nullopt : std::optional(GrayText));
}
