/*
 * Takes a curve's title, type, logging interval and register ranges from the user, reads those
 * registers from the PLC and turns them into curve points. The constructor builds the form and
 * ties the read-only element field to the first range. OK runs accept, which checks the input,
 * writes the settings into the caller's curve and then calls ReadTrace, which takes type and
 * decimals back from that curve; the settings must therefore be stored before the reading starts.
 * The dialog can be destroyed while the PLC is being read, so a QPointer is asked before members
 * are used again.
 */
#include "app/chart/DlgOscDataImportFromPLC.h"

#include "app/chart/CurveStyleFields.h"
#include "app/chart/QMCFieldSelector.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/chart/OscilloAxisY.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ShortestInterval = 1;
constexpr int LongestInterval = 60000;

// The types accept lets through. ReadTrace lays them out as one register per value, or two where
// Is32Bit holds.
constexpr DataType TraceTypes[] = {DataType::Word, DataType::Int, DataType::DWord, DataType::DInt, DataType::Real};

QString Register(int number)
{
    return QStringLiteral("D%1").arg(number);
}

} // namespace

CDlgOscDataImportFromPLC::CDlgOscDataImportFromPLC(COscilloAxisY& curve, const CDataCenter& dataCenter,
                                                   int lastRegister, IPlcLink& link, QWidget* parent)
    : QDialog(parent), m_curve(curve), m_lastRegister(lastRegister), m_link(link), m_title(new QLineEdit),
      m_element(new QLineEdit), m_type(new QComboBox), m_interval(new QLineEdit), m_selector(new CQMCFieldSelector)
{
    setWindowTitle(tr("Import Trace from PLC"));
    m_type->addItems(CPLCDataTypeHelper(dataCenter).GetAllowedTypeList("D0"));
    // findText gives -1 when the curve's type is not among those offered for D0. The box then
    // shows no choice and ChosenType returns an empty name.
    m_type->setCurrentIndex(m_type->findText(CPLCDataTypeHelper::NameFromType(curve.dataType)));
    // Must exist before BuildFields, which lays the form out through it. The lambda asks for the
    // type at the time of the call, so a later choice in the box is seen.
    m_style = new CCurveStyleFields(
        curve, [this] { return CPLCDataTypeHelper::TypeFromName(ChosenType()); }, *this);
    auto* buttons = CreateOkCancel(*this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Read from PLC"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFields());
    auto* hint = new QLabel(tr("Register ranges, read one after another. Double-click a bar to add a range after it, "
                               "a number to change it; drag a bar off the ruler to remove it."));
    hint->setObjectName("rangeHint");
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(m_selector, 1);
    layout->addWidget(buttons);

    m_title->setText(curve.name);
    m_interval->setText("100");
    m_selector->AddRange(-1, 0, 1000);
    m_element->setText(Register(0));

    connect(m_type, &QComboBox::activated, m_style, &CCurveStyleFields::OnTypeChosen);
    // Connected after the first range was added, which is why the constructor sets the element
    // text itself. From here on, the field follows the start of the first range and goes blank
    // when no range is left.
    connect(m_selector, &CQMCFieldSelector::dataChanged, this, [this] {
        const auto ranges = m_selector->GetRanges();
        m_element->setText(ranges.empty() ? QString() : Register(ranges.front().first));
    });
}

CDlgOscDataImportFromPLC::~CDlgOscDataImportFromPLC() = default;

QWidget* CDlgOscDataImportFromPLC::BuildFields()
{
    m_interval->setObjectName("intervalField");
    m_element->setReadOnly(true);
    // Ten times wider than what accept allows, -600000 to 600000, so that a value such as 70000
    // can be typed and is answered with the message that names the limits.
    m_interval->setValidator(new QIntValidator(-LongestInterval * 10, LongestInterval * 10, m_interval));
    // The element follows the ranges below and is not typed, so its label takes no mnemonic.
    QFormLayout& form = m_style->MakeCurveForm(*m_title, *m_element, tr("Element:"), *m_type);
    form.addRow(tr("&Logging interval (ms):"), m_interval);
    form.addRow(tr("&Colour:"), &m_style->ColorButton());
    return form.parentWidget();
}

QString CDlgOscDataImportFromPLC::ChosenType() const
{
    return m_type->currentIndex() >= 0 ? m_type->currentText() : QString();
}

// Returns the first fault found, as text for the user. The order of the checks matters: once 0 <=
// start <= end is known, end - start cannot overflow in the later ones. A lastRegister of -1 makes
// every range fail.
std::optional<QString> CDlgOscDataImportFromPLC::CheckRanges(const std::vector<std::pair<int, int>>& ranges, bool wide,
                                                             int lastRegister)
{
    for (int index = 0; const auto& [start, end] : ranges) {
        const QString which = tr("Range %1 (D%2 to D%3)").arg(index++).arg(start).arg(end);
        if (start < 0 || start > end)
            return tr("%1 must start at D0 or later and end at or after its start.").arg(which);
        // A 32-bit value takes the register after its first too. Any int may come, so nothing is added to it.
        if (end > lastRegister - (wide ? 1 : 0))
            return tr("%1 reaches past D%2, the last register of this PLC.").arg(which).arg(lastRegister);
        if (!wide && end - start < 1)
            return tr("%1 must hold at least two registers.").arg(which);
        // The end names the first register of the last value. D0 to D2 thus holds two values, at
        // D0 and D2, and occupies D0 to D3; D0 to D3 is refused because 3 is odd.
        if (wide && ((end - start) % 2 != 0 || end - start < 2))
            return tr("%1 must hold at least two 32-bit values: from its start to its end is an even number of at "
                      "least 2 registers.")
                .arg(which);
        for (const auto& [otherStart, otherEnd] : ranges) {
            // Compares addresses and not numbers, so a range skips itself but a second range with
            // the same bounds is still reported.
            if (&otherStart == &start)
                continue;
            const auto inside = [&](int number) { return number >= otherStart && number <= otherEnd; };
            // Testing this range's two ends is enough: a range that encloses another is found when
            // the inner one has its turn.
            if (inside(start) || inside(end))
                return tr("%1 overlaps the range D%2 to D%3.").arg(which).arg(otherStart).arg(otherEnd);
        }
    }
    return std::nullopt;
}

// All checks come before the first change to the curve, so a warning leaves it as it was. The type
// is checked first because the rules for the ranges depend on its width.
void CDlgOscDataImportFromPLC::accept()
{
    CMessagePrompts prompts(this);
    const DataType type = CPLCDataTypeHelper::TypeFromName(ChosenType());
    if (std::ranges::find(TraceTypes, type) == std::end(TraceTypes))
        return prompts.Warn(tr("Choose the data type of the logged values: WORD, INT, DWORD, DINT or REAL."));
    const int interval = LeadingInt(m_interval->text().trimmed());
    if (interval < ShortestInterval || interval > LongestInterval)
        return prompts.Warn(
            tr("The logging interval must lie between %1 and %2 ms.").arg(ShortestInterval).arg(LongestInterval));
    const auto ranges = m_selector->GetRanges();
    if (const std::optional<QString> fault = CheckRanges(ranges, Is32Bit(type), m_lastRegister))
        return prompts.Warn(*fault);

    m_curve.name = m_title->text();
    m_curve.dataType = type;
    m_style->Store(m_curve);
    // Drops the points that an earlier failed attempt left behind; otherwise a second OK would
    // append to them.
    m_curve.EmptyLine();
    const QPointer<CDlgOscDataImportFromPLC> alive(this);
    const bool read = ReadTrace(ranges, interval);
    if (!alive || !read)
        return;
    m_curve.elementName = Register(ranges.front().first);
    QDialog::accept();
}

// Reads each range in requests of at most ChunkRegisters registers. D0 to D100 as DINT is 51
// values, 16 to a request: three full requests, then one of 3 values from D96, which covers D96 to
// D101.
bool CDlgOscDataImportFromPLC::ReadTrace(const std::vector<std::pair<int, int>>& ranges, int interval)
{
    const QPointer<CDlgOscDataImportFromPLC> alive(this);
    const CWaitCursor wait;
    // The link has told the user why it could not open.
    if (!m_link.ConnectPLC() || !alive)
        return false;
    const DataType type = m_curve.dataType;
    const int step = Is32Bit(type) ? 2 : 1;
    const int decimals = m_curve.decimals;
    COscilloAxisY& curve = m_curve;
    // Runs on across the ranges. With 100 ms, D0 to D1 followed by D10 to D11 gives the times 0,
    // 100, 200 and 300.
    qint64 time = 0;
    for (const auto& [start, end] : ranges) {
        // Counted in values from the start, so that no register number is made beyond the range.
        const int values = (end - start) / step + 1;
        for (int taken = 0; taken < values;) {
            const int first = start + taken * step;
            const int count = std::min(values - taken, ChunkRegisters / step);
            const int registers = count * step;
            std::vector<__PLC_Element_struct> elements;
            for (int value = 0; value < count; ++value)
                elements.push_back({Register(first + value * step), ToLinkType(type)});
            __PLC_ReadWatchElements_Out_struct reply;
            const __EnumCommResult result = m_link.ReadWatchElements(elements, reply);
            if (!alive)
                return false;
            // The reply must echo the names and types asked for, in the same order, or values
            // could land at the wrong times. A mismatch rejects the whole request, while points of
            // earlier requests stay in the curve.
            const bool matches =
                result == __EnumCommResult::Done && int(reply.values.size()) == count &&
                reply.elements.size() == elements.size() &&
                std::ranges::equal(reply.elements, elements, [](const auto& got, const auto& asked) {
                    return got.name.compare(asked.name, Qt::CaseInsensitive) == 0 && got.dataType == asked.dataType;
                });
            if (!matches) {
                CMessagePrompts(this).ShowError(
                    tr("Reading D%1 to D%2 from the PLC failed (result %3). The curve keeps the %4 values read "
                       "before.")
                        .arg(first)
                        .arg(first + registers - 1)
                        .arg(int(result))
                        .arg(curve.GetDataLength()));
                return false;
            }
            for (const QString& text : reply.values) {
                double value = text.toDouble();
                if (type == DataType::Real)
                    value = FormatLooksBestNumber(decimals, value).toDouble();
                curve.AddPoint({time, value});
                time += interval;
            }
            taken += count;
        }
    }
    return true;
}
