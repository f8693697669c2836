#pragma once

#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/sheets/TabSheet.h"
#include "app/visualpanel/sheets/TextLookFields.h"

class CDlgElementAddressCtrl;
class CXColorButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QSpinBox;

/// The elements that a numeric object reads and writes, and the prompt of its write dialog. It keeps the object's
/// accepted data types at those that both elements can be read as, and tells the format page when they change.
class CDlgNumericGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgNumericGeneral(CDlgTabSheet& sheet, CNumeric& numeric);

    bool Validate(bool checkOnly) override;

private:
    void ShowInput();

    CNumeric& m_numeric;
    QLineEdit* m_description;
    CDlgElementAddressCtrl* m_read;
    QCheckBox* m_allowInput;
    QLabel* m_writeLabel;
    CDlgElementAddressCtrl* m_write;
    QLabel* m_promptLabel;
    QLineEdit* m_prompt;
};

/// The format of a numeric object's value, its digits, its alarm limits and colours. It offers only the formats of the
/// accepted data types, derives the allowed limits from the format and the digits, shows each limit as the object
/// will, and builds the sample text that the object shows while the panel is designed.
///
/// Limits are typed in PLC units, as CNumericLimits reads them; a limit that leaves its field is brought within the
/// range that the digits allow.
class CDlgNumericFormat : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgNumericFormat(CDlgTabSheet& sheet, CNumeric& numeric);

    bool Validate(bool checkOnly) override;
    void OnSiblingChanged(int code, int value) override;

private:
    void PrepareFields();
    QGroupBox* BuildValueBox();
    QGroupBox* BuildLimitsBox();
    QLayout* BuildAlarmColours();
    void ShowNumeric();
    void ConnectFields();
    void FillFormats();
    DataFormat SelectedFormat() const;
    void ApplyDigitRanges();
    void FormatChosen();
    void ResetLimits();
    void LimitEdited(QLineEdit& limit, QLineEdit& display);
    void LimitLeft(QLineEdit& limit, QLineEdit& display);
    void ShowAlarm();

    bool eventFilter(QObject* watched, QEvent* event) override;

    CNumeric& m_numeric;
    QComboBox* m_format;
    QSpinBox* m_before;
    QLabel* m_afterLabel;
    QSpinBox* m_after;
    QLineEdit* m_low;
    QLineEdit* m_lowShown;
    QLineEdit* m_high;
    QLineEdit* m_highShown;
    QCheckBox* m_useAlarm;
    QWidget* m_alarm;
    CXColorButton* m_alarmLow;
    QCheckBox* m_blinkLow;
    CXColorButton* m_alarmHigh;
    QCheckBox* m_blinkHigh;
    bool m_initialised = false;
};

/// The font, colour and alignment of a numeric object's text, over its sample.
class CDlgNumericFont : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgNumericFont(CDlgTabSheet& sheet, CNumeric& numeric);

    bool Validate(bool checkOnly) override;
    void OnSiblingChanged(int code, int value) override;
    void UpdateControls() override;

private:
    CNumeric& m_numeric;
    CTextLookFields m_look;
    QLineEdit* m_sample;
};

/// The property sheet of a numeric object.
class CDlgNumeric : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgNumeric(CNumeric& numeric, tagSheetServices services, QWidget* parent = nullptr);
};
