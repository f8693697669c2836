/*
 * Reads an element as text, formats it by the chosen data format and draws it through a single
 * label. UpdateRuntimeState keeps the raw text, and Draw parses it, formats it with FormatValue
 * and writes the result into the label just before drawing. A value that cannot be parsed or does
 * not fit its field becomes asterisks. TextColor compares the raw value with the alarm limits and
 * may return no colour, which hides the text for part of a blink. The table of formats supplies
 * both the element type and the digit limits.
 */
#include "app/visualpanel/model/kinds/Numeric.h"

#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

struct tagFormatRow
{
    DataFormat format;
    DataType type;
    tagDigitRange digits;
};

// Digits are the most before and after the point. The hexadecimal and binary rows allow none after
// it, so loading settings sets their AfterDecimalPoint to 0.
constexpr tagFormatRow Formats[] = {
    {DataFormat::BCD16, DataType::Word, {4, 10}},    {DataFormat::BCD32, DataType::DWord, {8, 10}},
    {DataFormat::HEX16, DataType::Word, {4, 0}},     {DataFormat::HEX32, DataType::DWord, {8, 0}},
    {DataFormat::BIN16, DataType::Word, {16, 0}},    {DataFormat::BIN32, DataType::DWord, {32, 0}},
    {DataFormat::INT16, DataType::Int, {5, 10}},     {DataFormat::INT32, DataType::DInt, {10, 10}},
    {DataFormat::UINT16, DataType::Word, {5, 10}},   {DataFormat::UINT32, DataType::DWord, {10, 10}},
    {DataFormat::FLOAT32, DataType::Real, {10, 10}},
};

const tagFormatRow* RowOf(DataFormat format)
{
    for (const tagFormatRow& row : Formats) {
        if (row.format == format)
            return &row;
    }
    return nullptr;
}

/// The integer part of a value that 64 bits hold.
std::optional<qint64> Truncated(double value)
{
    // The bound lies just under 2 to the power 63, about 9.22e18; converting a larger double to
    // qint64 would be undefined.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::trunc(value));
}

} // namespace

tagDigitRange g_fDigitRange(DataFormat format)
{
    const tagFormatRow* row = RowOf(format);
    // A number that is no format gets the widest decimal range here, while g_fDataTypeOfFormat
    // answers None for it.
    return row ? row->digits : tagDigitRange{10, 10};
}

DataType g_fDataTypeOfFormat(DataFormat format)
{
    const tagFormatRow* row = RowOf(format);
    return row ? row->type : DataType::None;
}

CNumeric::CNumeric(CContainer* container, int objectId)
    : TControl(container, ObjectType::Numeric, objectId), m_label(container, 1)
{
    m_boundingBox = m_runtimeRect = {0, 0, 132, 28};
    m_label.UseLabel = true;
}

QString CNumeric::GetDefaultName() const
{
    return QString(AllowInput ? "NE_%1" : "ND_%1").arg(m_objectId);
}

QString CNumeric::GetElementWithType(bool read) const
{
    const QString& tag = read ? ReadElementTag : WriteElementTag;
    if (tag.isEmpty())
        return {};
    const DataType type = g_fDataTypeOfFormat(Format);
    // The type is appended only when the format has one, so an unknown format leaves the bare
    // name. An empty tag has already returned empty, so a lone ":INT" cannot arise.
    return type == DataType::None ? tag : tag + u':' + DataTypeName(type);
}

void CNumeric::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    CControl::CollectReferences(images, elements);
    g_fAddElementTag(elements, GetElementWithType(true));
    // The write element counts as a reference only while input is allowed, even if a name is still
    // stored for it.
    if (AllowInput)
        g_fAddElementTag(elements, GetElementWithType(false));
}

bool CNumeric::ResetRuntimeState()
{
    m_valueText.clear();
    m_blinkShown = true;
    return CControl::ResetRuntimeState();
}

void CNumeric::PrepareResources()
{
    // Without this check, a second call would create the fonts again.
    if (m_resourcesPrepared)
        return;
    CControl::PrepareResources();
    // Its label takes its text only when drawn, so its font is made whatever it holds now.
    m_label.CreateFonts(true);
}

void CNumeric::ReleaseResources()
{
    CControl::ReleaseResources();
    m_label.ReleaseFonts();
}

ControlFlags CNumeric::GetFlags() const
{
    ControlFlags flags = ControlFlag::TranslateTarget | ControlFlag::HasEnableState | ControlFlag::OccupiesRect |
                         ControlFlag::TakesMouse;
    // Ticks serve only the blinking of alarm colours, so without those colours the object does not
    // ask for them.
    if (UseAlarmColor)
        flags |= ControlFlag::NeedsTicks;
    return flags;
}

bool CNumeric::HandleMouseMessage(MouseMessage message, int, int, Qt::KeyboardModifiers)
{
    if (!m_runtimeEnabled || message != MouseMessage::LeftDoubleClick || !AllowInput || !m_container ||
        !m_container->IsMonitoring() || m_container->IsEditMode())
        return false;
    m_container->OpenElementWriteDialog(*this);
    return true;
}

void CNumeric::OnTimerTick(quint32 tickCount)
{
    if (!UseAlarmColor)
        return;
    const bool shown = tickCount % 1000 <= 500;
    if (shown == m_blinkShown)
        return;
    m_blinkShown = shown;
    Repaint();
}

void CNumeric::UpdateRuntimeState()
{
    CControl::UpdateRuntimeState();
    // Until the first reading the value is empty, which shows the asterisks. An element that this step of the watch
    // rotation did not read keeps the value it had.
    QString value;
    if (!ReadElementValue(GetElementWithType(true), value) || value == m_valueText)
        return;
    m_valueText = value;
    Repaint();
}

std::optional<QString> CNumeric::FormatValue(double value) const
{
    if (!std::isfinite(value))
        return std::nullopt;
    switch (Format) {
    case DataFormat::BCD16:
    case DataFormat::BCD32:
        return FormatBCD(value);
    case DataFormat::HEX16:
    case DataFormat::HEX32:
        return FormatGrouped(value, 16, 4);
    case DataFormat::BIN16:
    case DataFormat::BIN32:
        return FormatGrouped(value, 2, 8);
    case DataFormat::INT16:
    case DataFormat::INT32:
    case DataFormat::UINT16:
    case DataFormat::UINT32:
        // Integers carry an implied point: 1234 with AfterDecimalPoint 2 is shown as 12.34. A
        // FLOAT32 value is not scaled, as there AfterDecimalPoint only sets the decimals shown.
        return FormatDecimal(std::trunc(value) / std::pow(10.0, AfterDecimalPoint));
    case DataFormat::FLOAT32:
        return FormatDecimal(value);
    }
    return std::nullopt;
}

std::optional<QString> CNumeric::FormatBCD(double value) const
{
    const std::optional<qint64> number = Truncated(value);
    // A negative number has no BCD digits: its sixteen nibbles fill more than any field.
    if (!number || *number < 0)
        return std::nullopt;
    // Each decimal digit is a nibble, so the point stands four bits a digit from the right.
    const int after = std::clamp(AfterDecimalPoint, 0, g_fDigitRange(DataFormat::BCD32).maxAfter);
    // The value 4660 is 0x1234. With two digits after the point the divisor is 256, so the
    // quotient 0x12 and the remainder 0x34 give "12.34".
    const qint64 divisor = qint64(1) << (4 * after);
    QString text = QString::number(*number / divisor, 16).toUpper().rightJustified(BeforeDecimalPoint, '0');
    if (text.size() > BeforeDecimalPoint)
        return std::nullopt;
    if (after > 0)
        text += '.' + QString::number(*number % divisor, 16).toUpper().rightJustified(after, '0');
    // Nibbles from A to F are no decimal digits, so each is masked on its own: 0x12A4 in a field
    // of four shows "12*4".
    for (QChar& c : text) {
        if (!c.isDigit() && c != '.')
            c = '*';
    }
    return text;
}

std::optional<QString> CNumeric::FormatGrouped(double value, int base, int group) const
{
    const std::optional<qint64> number = Truncated(value);
    if (!number)
        return std::nullopt;
    // The cast to 32 bits gives a negative number its two's complement pattern: -1 becomes
    // 0xFFFFFFFF, which needs a hexadecimal field of eight digits.
    const QString digits = FormatDigits(static_cast<quint32>(*number), base);
    if (digits.size() > BeforeDecimalPoint)
        return std::nullopt;
    const QString field = digits.rightJustified(BeforeDecimalPoint, '0');
    QString text;
    for (int i = 0; i < field.size(); ++i) {
        // Groups are counted from the right, so a short group stands at the left: 0x1234 in a
        // field of six gives "00 1234".
        if (i > 0 && (field.size() - i) % group == 0)
            text += ' ';
        text += field[i];
    }
    return text;
}

std::optional<QString> CNumeric::FormatDecimal(double value) const
{
    // As "%0*.*f": the sign takes a place of the width but is no digit.
    const int decimals = std::max(AfterDecimalPoint, 0);
    // The width covers the digits, the point and the decimals: 5 before and 2 after make 8, so
    // 12.34 becomes "00012.34" and -12.34 becomes "-00012.34".
    const int digitsWidth = decimals > 0 ? BeforeDecimalPoint + 1 + decimals : BeforeDecimalPoint;
    const QString magnitude = FormatFixed(std::fabs(value), decimals).rightJustified(digitsWidth, '0');
    const qsizetype point = magnitude.indexOf('.');
    // Padding never cuts a long number, so digits before the point are counted in the finished
    // text. Without a point, the whole text counts.
    if ((point < 0 ? magnitude.size() : point) > BeforeDecimalPoint)
        return std::nullopt;
    return value < 0 ? '-' + magnitude : magnitude;
}

QString CNumeric::GetUnshownText() const
{
    // Works on a copy, since replace changes the string it is called on. The sample "#####" gives
    // "*****", and its other characters stay.
    return QString(SampleLabel).replace('#', '*');
}

std::optional<tagColor> CNumeric::TextColor() const
{
    const tagColor own = m_label.GetItem(0)->TextColor;
    if (!UseAlarmColor)
        return own;
    // The limits apply to the element's own value, before the implied decimal point: an INT16
    // shown as 12.34 is compared as 1234. A value equal to a limit raises no alarm.
    const double value = LeadingDouble(m_valueText);
    if (value < LimitPLCLow)
        return AlarmBlinkLow && !m_blinkShown ? std::nullopt : std::optional(AlarmColorLow);
    if (value > LimitPLCHigh)
        return AlarmBlinkHigh && !m_blinkShown ? std::nullopt : std::optional(AlarmColorHigh);
    return own;
}

void CNumeric::Draw()
{
    CControl::Draw();
    QString& content = m_label.GetItem(0)->Content;
    const bool editing = !m_container || m_container->IsEditMode();
    if (editing) {
        // The label's content is overwritten at each drawing in the designer and while monitoring.
        // In a panel that does neither, it keeps what it held before.
        content = SampleLabel;
    } else if (m_container->IsMonitoring()) {
        const std::optional<double> value = ParseDouble(m_valueText.trimmed());
        const std::optional<QString> shown = value ? FormatValue(*value) : std::nullopt;
        content = shown.value_or(GetUnshownText());
    }
    if (content.isEmpty())
        return;
    // No colour means the dark phase of a blinking alarm, so nothing is drawn.
    if (const std::optional<tagColor> color = TextColor())
        m_label.DrawLabel(0, m_runtimeRect, color);
}

void CNumeric::OnSettingsLoaded()
{
    // Documents hold the names alone, but a type that came with them must not be doubled by the format's.
    for (QString* tag : {&ReadElementTag, &WriteElementTag})
        *tag = g_fSplitElementTag(*tag).name;
    const tagDigitRange digits = g_fDigitRange(Format);
    // The formatters compare against these widths, so they are brought within what the format
    // allows: a BCD16 field stored with 5 digits is cut to 4. At least one digit always stays
    // before the point.
    BeforeDecimalPoint = std::clamp(BeforeDecimalPoint, 1, digits.maxBefore);
    AfterDecimalPoint = std::clamp(AfterDecimalPoint, 0, digits.maxAfter);
}
