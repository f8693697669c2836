#pragma once

#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/sheets/TabSheet.h"

#include <utility>

class CAlignmentToolBar;
class CDlgElementAddressCtrl;
class CFontStyleButton;
class CXColorButton;
class QCheckBox;
class QComboBox;
class QLabel;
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
/// Limits are typed in PLC units: BCD, hexadecimal and binary ones in hexadecimal digits. Whatever is typed is read
/// within the format's range, so that no limit overflows; a limit that leaves its field is brought within the range
/// that the digits allow.
class CDlgNumericFormat : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgNumericFormat(CDlgTabSheet& sheet, CNumeric& numeric);

    bool Validate(bool checkOnly) override;
    void OnSiblingChanged(int code, int value) override;

    /// The text of the format in the list: "16-bit BCD".
    static QString FormatName(DataFormat format);
    /// The lowest and highest value of the element in the format.
    static std::pair<double, double> GetValueRange(DataFormat format);
    /// The limits, in PLC units, that `before` and `after` digits can show.
    static std::pair<double, double> GetLimitRange(DataFormat format, int before, int after);
    /// A limit as typed, in PLC units.
    static double ParseLimit(const QString& text, DataFormat format, int after);
    /// A limit as its field shows it.
    static QString FormatLimit(double value, DataFormat format, int after);
    /// A typed limit as the object shows it: BCD 1234 with two decimals is "12.34".
    static QString FormatAsDisplayed(const QString& text, DataFormat format, int after);
    /// What the object shows while the panel is designed: "##.##", "FFFF", "11111111".
    static QString SampleText(DataFormat format, int before, int after);

private:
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
    QLabel* m_fontName;
    CFontStyleButton* m_font;
    CXColorButton* m_color;
    CAlignmentToolBar* m_alignment;
    QLineEdit* m_sample;
};

/// The property sheet of a numeric object.
class CDlgNumeric : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgNumeric(CNumeric& numeric, tagSheetServices services, QWidget* parent = nullptr);
};
