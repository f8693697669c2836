#pragma once

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlLabel.h"
#include "catalogue/records/DataType.h"

/// How a numeric object shows its value, by the numbers that panels store. Each implies the type in which the
/// element is read and written.
enum class DataFormat {
    BCD16 = 0,
    BCD32 = 1,
    HEX16 = 2,
    HEX32 = 3,
    BIN16 = 4,
    BIN32 = 5,
    INT16 = 6,
    INT32 = 7,
    UINT16 = 8,
    UINT32 = 9,
    FLOAT32 = 10,
};

/// The digits that a format can show before and after its point.
struct tagDigitRange
{
    int maxBefore;
    int maxAfter;
};

tagDigitRange g_fDigitRange(DataFormat format);
/// The type in which a numeric object of that format reads and writes its element; None for a number that is no
/// format.
DataType g_fDataTypeOfFormat(DataFormat format);

/// Shows the value of a word, double word or real element in one of the formats, in alarm colours beyond two limits,
/// optionally blinking there. While the panel runs and monitors, a double click on one that allows input asks the
/// panel for the element write dialog.
///
/// Its text is drawn in its one label, which holds the sample text while the panel is designed, and asterisks while
/// the value cannot be shown.
class CNumeric : public TControl<CNumeric>
{
public:
    CNumeric(CContainer* container, int objectId);

    /// The element names are stored without the type that the format gives them.
    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        const DataType type = g_fDataTypeOfFormat(self.Format);
        visit(g_fKey("AllowInput"), self.AllowInput, others.AllowInput...);
        visit(g_fElementKey("ReadElementTag", "ReadAddress", true).StrippedWithType(type), self.ReadElementTag,
              others.ReadElementTag...);
        visit(g_fElementKey("WriteElementTag", "WriteAddress", true).StrippedWithType(type).When(self.AllowInput),
              self.WriteElementTag, others.WriteElementTag...);
        visit(g_fKey("AcceptDataTypes"), self.AcceptDataTypes, others.AcceptDataTypes...);
        visit(g_fKey("PromptText"), self.PromptText, others.PromptText...);
        visit(g_fNamedKey("DataFormat", DataFormatNames()), self.Format, others.Format...);
        visit(g_fKey("BeforeDecimalPoint"), self.BeforeDecimalPoint, others.BeforeDecimalPoint...);
        visit(g_fKey("AfterDecimalPoint"), self.AfterDecimalPoint, others.AfterDecimalPoint...);
        visit(g_fKey("SampleLabel"), self.SampleLabel, others.SampleLabel...);
        visit(g_fKey("LimitPLCLow"), self.LimitPLCLow, others.LimitPLCLow...);
        visit(g_fKey("LimitPLCHigh"), self.LimitPLCHigh, others.LimitPLCHigh...);
        visit(g_fKey("UseAlarmColor"), self.UseAlarmColor, others.UseAlarmColor...);
        visit(g_fKey("AlarmColorLow"), self.AlarmColorLow, others.AlarmColorLow...);
        visit(g_fKey("AlarmColorHigh"), self.AlarmColorHigh, others.AlarmColorHigh...);
        visit(g_fKey("AlarmBlinkLow"), self.AlarmBlinkLow, others.AlarmBlinkLow...);
        visit(g_fKey("AlarmBlinkHigh"), self.AlarmBlinkHigh, others.AlarmBlinkHigh...);
        visit(g_fPartKey({}, 1), self.m_label, others.m_label...);
    }

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    bool ResetRuntimeState() override;
    void PrepareResources() override;
    void ReleaseResources() override;
    ControlFlags GetFlags() const override;
    int GetTimerInterval() const override { return 500; }
    bool HandleMouseMessage(MouseMessage message, int x, int y, Qt::KeyboardModifiers modifiers) override;
    void OnTimerTick(quint32 tickCount) override;
    void UpdateRuntimeState() override;
    void Draw() override;

    /// The read or the write element with the type of the format: "D100:INT".
    QString GetElementWithType(bool read) const;
    /// The value as the object shows it; nothing when it does not fit the digits or is no number.
    std::optional<QString> FormatValue(double value) const;
    /// The text shown in place of a value that cannot be shown.
    QString GetUnshownText() const;

    CControlLabel& GetLabel() { return m_label; }
    const CControlLabel& GetLabel() const { return m_label; }
    const QString& GetValueText() const { return m_valueText; }
    bool IsBlinkShown() const { return m_blinkShown; }

    bool AllowInput = true;
    /// Element names without a type: the format gives it.
    QString ReadElementTag;
    QString WriteElementTag;
    /// The element types whose formats the property sheet offers.
    DataTypes AcceptDataTypes;
    /// Of the write dialog; empty for one made from the element.
    QString PromptText;
    DataFormat Format = DataFormat::INT16;
    /// The width of the field for hexadecimal and binary formats.
    int BeforeDecimalPoint = 5;
    int AfterDecimalPoint = 0;
    double LimitPLCLow = -32768.0;
    double LimitPLCHigh = 32767.0;
    bool UseAlarmColor = true;
    tagColor AlarmColorLow{0x00FFFF};
    tagColor AlarmColorHigh{0x0000FF};
    bool AlarmBlinkLow = false;
    bool AlarmBlinkHigh = false;
    QString SampleLabel = "#####";

private:
    void OnSettingsLoaded() override;
    std::optional<QString> FormatBCD(double value) const;
    std::optional<QString> FormatGrouped(double value, int base, int group) const;
    std::optional<QString> FormatDecimal(double value) const;
    /// The colour of the text now, or nothing while an alarm blinks it off.
    std::optional<tagColor> TextColor() const;

    CControlLabel m_label;
    QString m_valueText;
    bool m_blinkShown = true;
};
