/*
 * Lets the user edit a switch and a lamp that selects its picture by a word. Each sheet starts
 * with a general page and then adds the shared state pages for image and labels. A general page
 * copies the object into its fields when it is built, and Validate() tests the elements before it
 * copies the fields back. The lamp's page also changes its fields with the chosen mode, and tells
 * the other pages when the number of states changes.
 */
#include "app/visualpanel/sheets/kinds/SwitchSheets.h"

#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CDlgToggleSwitchGeneral::CDlgToggleSwitchGeneral(CDlgTabSheet& sheet, CToggleSwitch& toggle)
    : CDlgTabPage(sheet, tr("General")), m_object(toggle),
      m_description(CPageFields::Edit("description", toggle.GetDescription())),
      m_read(CreateElementControl("readElement", false, DataType::Bool, toggle.ReadElementTag)),
      m_invert(CPageFields::Check("invertSignal", tr("&Invert the signal: show the on picture while the bit is off"),
                                  toggle.InvertSignal)),
      m_write(CreateElementControl("writeElement", false, DataType::Bool, toggle.WriteElementTag)),
      m_onRelease(CPageFields::Check("writeWhenReleaseButton", tr("Write when the button is &let go"),
                                     toggle.WriteWhenReleaseButton)),
      m_style(CPageFields::Combo("switchStyle"))
{
    // Each entry carries its enum value as data, which Validate() casts back, so the entries can
    // be reordered or translated without changing what is stored.
    m_style->addItem(tr("Set ON"), static_cast<int>(SwitchStyle::SetON));
    m_style->addItem(tr("Set OFF"), static_cast<int>(SwitchStyle::SetOFF));
    m_style->addItem(tr("Toggle"), static_cast<int>(SwitchStyle::Toggle));
    m_style->addItem(tr("Momentary"), static_cast<int>(SwitchStyle::Momentary));
    CPageFields::SelectData(*m_style, static_cast<int>(toggle.Style));

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(tr("Bit to &read:"), m_read);
    form->addRow(m_invert);
    form->addRow(tr("Bit to &write:"), m_write);
    form->addRow(m_onRelease);
    form->addRow(tr("&Action:"), m_style);
}

bool CDlgToggleSwitchGeneral::Validate(bool checkOnly)
{
    // The tests run in the order of the fields: if both elements are wrong, the one to read is
    // reported first. Nothing is written until both have passed.
    if (!m_read->IsValid())
        return Refuse(*m_read, CPageFields::ReadElementRefused());
    if (!m_write->IsValid())
        return Refuse(*m_write, CPageFields::WriteElementRefused());
    if (checkOnly)
        return true;
    m_object.SetDescription(m_description->text());
    m_object.ReadElementTag = m_read->GetElementText();
    m_object.InvertSignal = m_invert->isChecked();
    m_object.WriteElementTag = m_write->GetElementText();
    m_object.WriteWhenReleaseButton = m_onRelease->isChecked();
    m_object.Style = static_cast<SwitchStyle>(CPageFields::SelectedData(*m_style, 0));
    return true;
}

// The allowed types are chosen here from the stored mode because ApplyMode() leaves them alone for
// an animation, which therefore starts with the number types.
CDlgWordLampGeneral::CDlgWordLampGeneral(CDlgTabSheet& sheet, CWordLamp& lamp)
    : CDlgTabPage(sheet, tr("General")), m_object(lamp),
      m_description(CPageFields::Edit("description", lamp.GetDescription())), m_mode(CPageFields::Combo("controlMode")),
      m_offsetLabel(new QLabel(tr("Value &offset:"))),
      m_offset(CPageFields::Edit("valueOffset", QString::number(lamp.ValueOffset))),
      m_elementLabel(new QLabel(tr("&Element:"))),
      m_element(CreateElementControl("readElement", true,
                                     lamp.ControlMode == WordLampMode::LSB ? CPageFields::IntegerTypes
                                                                           : CPageFields::NumberTypes,
                                     lamp.ReadElementTag)),
      m_frameLabel(new QLabel(tr("&Frame interval:"))), m_frame(CPageFields::Combo("frameInterval")),
      m_stateCount(CPageFields::Combo("stateCount")),
      m_hide(CPageFields::Check("hideOnLostState", tr("&Show nothing where the image lacks the picture of a state"),
                                lamp.HideOnLostState))
{
    m_mode->addItem(tr("By the value"), static_cast<int>(WordLampMode::Value));
    m_mode->addItem(tr("By the lowest set bit"), static_cast<int>(WordLampMode::LSB));
    m_mode->addItem(tr("Animation"), static_cast<int>(WordLampMode::Animation));
    // Two runs make one list: steps of 50 up to 500, then steps of 500 from 1000 to 10000, which
    // keeps short intervals fine and the list short.
    CPageFields::AddTimes(*m_frame, ShortestFrame, 500, 50, CPageFields::SecondsPattern());
    CPageFields::AddTimes(*m_frame, 1000, 10000, 500, CPageFields::SecondsPattern());
    for (int count = 1; count <= CWordLamp::MaxStates; ++count)
        m_stateCount->addItem(QString::number(count), count);
    m_offset->setToolTip(tr("Subtracted from the value before it selects a state"));
    // QFormLayout sets the buddy itself for a label given as text, but not for one given as a
    // widget. These labels are widgets so that they can be hidden with their fields, and without a
    // buddy their shortcut keys would not reach the fields.
    m_offsetLabel->setBuddy(m_offset);
    m_elementLabel->setBuddy(m_element);
    m_frameLabel->setBuddy(m_frame);

    CPageFields::SelectData(*m_mode, static_cast<int>(lamp.ControlMode));
    CPageFields::SelectData(*m_frame, static_cast<int>(lamp.FrameInterval));
    CPageFields::SelectData(*m_stateCount, lamp.StateCount);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(tr("&Mode:"), m_mode);
    form->addRow(m_elementLabel, m_element);
    form->addRow(m_offsetLabel, m_offset);
    form->addRow(m_frameLabel, m_frame);
    form->addRow(tr("Number of &states:"), m_stateCount);
    form->addRow(m_hide);
    // Has to follow both the selection of the mode, which it reads, and the layout, which gives
    // the fields their parent: a widget made visible without a parent opens as a window of its
    // own. The signal connected next does not fire for selections made by code.
    ApplyMode();
    connect(m_mode, &QComboBox::activated, this, &CDlgWordLampGeneral::ApplyMode);
}

// Shows the fields that the mode uses: element and offset for the value, the element alone for the
// lowest set bit, the frame interval alone for an animation.
void CDlgWordLampGeneral::ApplyMode()
{
    const auto mode = static_cast<WordLampMode>(CPageFields::SelectedData(*m_mode, 0));
    const bool byValue = mode == WordLampMode::Value;
    const bool animated = mode == WordLampMode::Animation;
    m_offsetLabel->setVisible(byValue);
    m_offset->setVisible(byValue);
    m_elementLabel->setVisible(!animated);
    m_element->setVisible(!animated);
    m_frameLabel->setVisible(animated);
    m_frame->setVisible(animated);
    // The lowest set bit needs an integer, while a plain value may be any of the number types.
    // Changing the mode therefore changes which elements the control accepts.
    if (!animated)
        m_element->SetAllowedTypes(byValue ? CPageFields::NumberTypes : CPageFields::IntegerTypes);
}

bool CDlgWordLampGeneral::Validate(bool checkOnly)
{
    const auto mode = static_cast<WordLampMode>(CPageFields::SelectedData(*m_mode, 0));
    // An animation hides the element field, so a refusal there would point the user to a field
    // that cannot be seen.
    if (mode != WordLampMode::Animation && !m_element->IsValid())
        return Refuse(*m_element, CPageFields::ReadElementRefused());
    if (!checkOnly) {
        m_object.SetDescription(m_description->text());
        m_object.ControlMode = mode;
        m_object.ValueOffset = LeadingInt(m_offset->text().trimmed());
        // An animation leaves the stored element as it was, so it is there again when the mode is
        // changed back later. The offset and the frame interval are stored in every mode, even
        // while hidden.
        if (mode != WordLampMode::Animation)
            m_object.ReadElementTag = m_element->GetElementText();
        m_object.FrameInterval = static_cast<quint32>(CPageFields::SelectedData(*m_frame, ShortestFrame));
        m_object.HideOnLostState = m_hide->isChecked();
    }
    // Runs on a mere check as well. The count is stored before the other pages are told, so a page
    // that looks at the object finds the new value. Going from 4 to 6 sends one notification with
    // 6; the next call finds 6 in both places and sends none.
    if (const int count = CPageFields::SelectedData(*m_stateCount, m_object.StateCount); count != m_object.StateCount) {
        m_object.StateCount = count;
        GetSheet().NotifyPages(this, PageNotification::StateCountChanged, count);
    }
    return true;
}

CDlgToggleSwitch::CDlgToggleSwitch(CToggleSwitch& toggle, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&toggle, std::move(services), parent)
{
    AddPage(std::make_unique<CDlgToggleSwitchGeneral>(*this, toggle));
    // A switch has a fixed pair of states, off and on, so the count is a constant here and no page
    // sends a change of it.
    CPageFields::AddStatePages(*this, toggle, toggle.GetImage(), toggle.GetLabels(), 2);
    SetObjectCaption(tr("Toggle Switch"));
}

CDlgWordLamp::CDlgWordLamp(CWordLamp& lamp, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&lamp, std::move(services), parent)
{
    AddPage(std::make_unique<CDlgWordLampGeneral>(*this, lamp));
    // Starts the state pages with the stored count; later changes are announced by the general
    // page as it is validated.
    CPageFields::AddStatePages(*this, lamp, lamp.GetImage(), lamp.GetLabels(), lamp.StateCount);
    SetObjectCaption(tr("Word Lamp"));
}
