#pragma once

#include "app/visualpanel/model/kinds/PicturedControl.h"

/// What a switch writes, by the numbers that panels store.
enum class SwitchStyle {
    SetON = 0,
    SetOFF = 1,
    /// The opposite of the bit it reads.
    Toggle = 2,
    /// ON while held, OFF when let go.
    Momentary = 3,
};

/// The panel's push button. It shows a bit as the off or on picture of an image with a label for each, and while the
/// panel runs and monitors the PLC it writes "ON" or "OFF" to a bit when pressed or released.
///
/// A press that began on the switch always ends: when the button is let go anywhere, when the switch is disabled or
/// hidden, when it loses the focus or the panel's window loses the activation, and when the panel stops running. The
/// mouse is then freed, and a momentary switch writes "OFF" while monitoring.
///
/// The label follows the bit as read and the picture the bit after InvertSignal. A first label of the form
/// "$SwitchToPanel <name>$" makes it a button that asks for another panel instead.
class CToggleSwitch : public TPicturedControl<CToggleSwitch>
{
public:
    CToggleSwitch(CContainer* container, int objectId);

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fElementKey("ReadElementTag", "ReadAddress", true), self.ReadElementTag, others.ReadElementTag...);
        visit(g_fKey("InvertSignal"), self.InvertSignal, others.InvertSignal...);
        visit(g_fElementKey("WriteElementTag", "WriteAddress", true), self.WriteElementTag, others.WriteElementTag...);
        visit(g_fKey("WriteWhenReleaseButton"), self.WriteWhenReleaseButton, others.WriteWhenReleaseButton...);
        visit(g_fNamedKey("SwitchStyle", SwitchModeNames()), self.Style, others.Style...);
        visit(g_fPartKey(), self.m_image, others.m_image...);
        visit(g_fPartKey({}, 2), self.m_labels, others.m_labels...);
    }

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    bool ResetRuntimeState() override;
    void LoseFocus() override;
    ControlFlags GetFlags() const override;
    bool HandleMouseMessage(MouseMessage message, int x, int y, Qt::KeyboardModifiers modifiers) override;
    void UpdateRuntimeState() override;
    void Draw() override;

    /// The panel named by a navigation label, or nothing.
    static std::optional<QString> NavigationTarget(const QString& label);

    int GetShownState() const { return m_shownState; }
    bool IsCaptured() const { return m_captured; }

    QString ReadElementTag;
    bool InvertSignal = false;
    QString WriteElementTag;
    /// Write when the button is let go rather than when it is pressed; a momentary switch does both.
    bool WriteWhenReleaseButton = false;
    SwitchStyle Style = SwitchStyle::Toggle;

private:
    bool Press(int x, int y);
    bool Release(int x, int y);
    /// Frees the mouse and forgets the press; a momentary switch lets its bit go.
    void EndPress();
    /// The value of the press or of the release, when that one writes.
    std::optional<QString> ValueToWrite(bool onPress) const;
    void Write(const std::optional<QString>& value);

    bool m_captured = false;
    int m_shownState = 0;
    bool m_signalOn = false;
    bool m_lit = false;
};
