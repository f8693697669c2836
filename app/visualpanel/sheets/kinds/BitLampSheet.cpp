/*
 * Puts a bit lamp's settings into form fields and writes them back when the sheet applies its
 * pages. The page fills its fields in the constructor and then leaves the lamp alone until
 * Validate(false) copies them all at once. The sheet adds this page first, so it is checked before
 * the pages of the two states.
 */
#include "app/visualpanel/sheets/kinds/BitLampSheet.h"

#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/PageFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CDlgBitLampGeneral::CDlgBitLampGeneral(CDlgTabSheet& sheet, CBitLamp& lamp)
    : CDlgTabPage(sheet, tr("General")), m_lamp(lamp),
      m_description(CPageFields::Edit("description", lamp.GetDescription())),
      m_element(CreateElementControl("readElement", false, DataType::Bool, lamp.ReadElementTag)),
      m_invert(
          CPageFields::Check("invertSignal", tr("&Invert the signal: light while the bit is off"), lamp.InvertSignal)),
      m_mode(CPageFields::Combo("blinkingMode")), m_timeLabel(new QLabel(tr("Blinking &time:"))),
      m_time(CPageFields::Combo("blinkingTime")),
      m_hide(CPageFields::Check("hideOnLostState", tr("&Show nothing where the image lacks the picture of a state"),
                                lamp.HideOnLostState))
{
    CPageFields::AddBlinkingTimes(*m_time);
    // Each item carries its enum value as data, so the order of the list does not decide what is
    // stored.
    m_mode->addItem(CPageFields::NoBlinking(), static_cast<int>(BlinkingMode::Normal));
    m_mode->addItem(tr("Alternate the pictures while off"), static_cast<int>(BlinkingMode::Alternate0));
    m_mode->addItem(tr("Alternate the pictures while lit"), static_cast<int>(BlinkingMode::Alternate1));
    m_mode->addItem(tr("Blink while off"), static_cast<int>(BlinkingMode::Blink0));
    m_mode->addItem(tr("Blink while lit"), static_cast<int>(BlinkingMode::Blink1));
    CPageFields::SelectData(*m_mode, static_cast<int>(lamp.Blinking));
    CPageFields::SelectData(*m_time, static_cast<int>(lamp.BlinkingTime));
    // QFormLayout makes the field a label's buddy only when it creates the label from a text. This
    // label is made by hand, so that it can be hidden with its field, and needs the buddy set for
    // its shortcut key.
    m_timeLabel->setBuddy(m_time);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(tr("&Bit element:"), m_element);
    form->addRow(m_invert);
    form->addRow(tr("B&linking:"), m_mode);
    form->addRow(m_timeLabel, m_time);
    form->addRow(m_hide);
    // QComboBox emits activated only when the user picks an item, so the row's first visibility is
    // set by hand.
    ShowBlinkingTime();
    connect(m_mode, &QComboBox::activated, this, &CDlgBitLampGeneral::ShowBlinkingTime);
}

void CDlgBitLampGeneral::ShowBlinkingTime()
{
    // A hidden time keeps its selection and is still stored, so it is there again when blinking is
    // switched back on.
    const bool blinks = CPageFields::SelectedData(*m_mode, 0) != static_cast<int>(BlinkingMode::Normal);
    m_timeLabel->setVisible(blinks);
    m_time->setVisible(blinks);
}

bool CDlgBitLampGeneral::Validate(bool checkOnly)
{
    // Tested in both passes, so a bad element stops the method before any setting of the lamp is
    // written.
    if (!m_element->IsValid())
        return Refuse(*m_element, CPageFields::ReadElementRefused());
    if (checkOnly)
        return true;
    m_lamp.SetDescription(m_description->text());
    m_lamp.ReadElementTag = m_element->GetElementText();
    m_lamp.InvertSignal = m_invert->isChecked();
    m_lamp.BlinkingTime = static_cast<quint32>(CPageFields::SelectedData(*m_time, CPageFields::ShortestBlink));
    m_lamp.Blinking = static_cast<BlinkingMode>(CPageFields::SelectedData(*m_mode, 0));
    m_lamp.HideOnLostState = m_hide->isChecked();
    return true;
}

CDlgBitLamp::CDlgBitLamp(CBitLamp& lamp, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&lamp, std::move(services), parent)
{
    AddPage(std::make_unique<CDlgBitLampGeneral>(*this, lamp));
    CPageFields::AddStatePages(*this, lamp, lamp.GetImage(), lamp.GetLabels(), 2);
    SetObjectCaption(tr("Bit Lamp"));
}
