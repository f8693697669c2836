/*
 * Lets the user write, force or release PLC elements, or look at the forced ones, with one dialog
 * whose mode decides the texts, the columns and the checks. Elements come from the caller, from
 * the force table or, when the caller names none, from a single row that the user fills in. On OK,
 * the ticked rows are checked and gathered into one request, which is sent as a whole or, after a
 * refusal, not at all.
 */
#include "app/online/monitor/force/DlgDebugMon.h"

#include "app/framework/elements/ElemAddressParser.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/ValueCheck.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/online/monitor/force/ForceBudget.h"
#include "app/online/monitor/force/PlcRequests.h"
#include "app/online/transfer/DialogParts.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/variables/GVTFileData.h"

#include <QDialogButtonBox>

namespace {

// The limits for a typed Real are those of 32-bit integers: the lowest signed value and the
// highest unsigned one.
constexpr double LowestTypedReal = -2147483648.0;
constexpr double HighestTypedReal = 4294967295.0;

struct tagModeTexts
{
    QString title;
    QString explanation;
    QString action;
};

tagModeTexts TextsOf(DebugMonitorMode mode)
{
    switch (mode) {
    case DebugMonitorMode::Force:
        return {CDlgDebugMon::tr("Force Elements"),
                CDlgDebugMon::tr("The PLC holds these values, whatever the program does, until they are released."),
                CDlgDebugMon::tr("&Force")};
    case DebugMonitorMode::Write:
        return {CDlgDebugMon::tr("Write Values"),
                CDlgDebugMon::tr("The values are written once; the program may change them again."),
                CDlgDebugMon::tr("&Write")};
    case DebugMonitorMode::Free:
        return {CDlgDebugMon::tr("Release Forced Elements"),
                CDlgDebugMon::tr("Released elements follow the program and the inputs again."),
                CDlgDebugMon::tr("&Release")};
    // The remaining mode, ShowForced, only lists elements, so its action is a plain OK.
    default:
        return {CDlgDebugMon::tr("Forced Elements"), CDlgDebugMon::tr("The PLC holds these elements forced."),
                CDlgDebugMon::tr("OK")};
    }
}

} // namespace

// m_blank means that the user types the element. The mode and this flag are set before the body
// runs, because CreateGrid and CreateLayout depend on them, and the grid must exist before the
// layout takes it in.
CDlgDebugMon::CDlgDebugMon(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements, const tagServices& services,
                           QWidget* parent)
    : QDialog(parent), m_mode(mode), m_blank(elements.empty() && mode != DebugMonitorMode::ShowForced),
      m_services(services)
{
    CreateGrid();
    CreateLayout();
    if (m_blank) {
        // The header and one empty row. The row is ticked although the Include column is hidden,
        // since CollectRequest passes over rows without a tick.
        m_grid->SetRows(2);
        m_grid->SetChecked(1, TakesPart, true);
    }
    for (const tagSoftAddr& element : elements)
        AddRow(element);
    if (mode == DebugMonitorMode::ShowForced)
        ListForcedElements();
    m_grid->Select(1, TakesValues() && !m_blank ? Value : Element);
    m_grid->setFocus();
}

void CDlgDebugMon::CreateGrid()
{
    m_grid = new CVSFlexGrid(CVSFlexGrid::HeaderColumn::None, this);
    m_grid->setObjectName("elements");
    m_grid->SetHeaders({tr("Element"), tr("Data Type"), tr("Value"), tr("Include")});
    m_grid->SetColWidth(Element, 110);
    m_grid->SetColWidth(Type, 100);
    m_grid->SetColWidth(Value, 150);
    m_grid->SetColWidth(TakesPart, 40);
    m_grid->SetColHidden(Value, m_mode == DebugMonitorMode::Free);
    m_grid->SetColHidden(TakesPart, m_blank || m_mode == DebugMonitorMode::ShowForced);
    m_grid->SetEditable(m_mode != DebugMonitorMode::ShowForced);
    // Elements given by the caller are fixed; only a blank row lets the user choose the element
    // and its type.
    m_grid->ColumnStyle(Element).editable = m_blank;
    m_grid->ColumnStyle(Type).editable = m_blank;

    connect(m_grid, &CVSFlexGrid::gridRowColChanged, this, &CDlgDebugMon::OfferChoices);
    connect(m_grid, &CVSFlexGrid::gridAfterEdit, this, [this](int row, int column) {
        if (column == Element)
            OnElementEdited(row);
        else if (column == Value)
            OnValueEdited(row);
        // Must come after the handlers above: a new element can change the row's type, and the
        // type decides which values are offered.
        OfferChoices();
    });
}

void CDlgDebugMon::CreateLayout()
{
    const tagModeTexts texts = TextsOf(m_mode);
    setWindowTitle(texts.title);
    auto* explanation = new QLabel(texts.explanation);
    explanation->setWordWrap(true);
    const tagDialogButtons buttons = CreateButtons(*this, texts.action, Dismiss::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_grid);
    layout->addWidget(buttons.box);
    // With nothing to send there is nothing to cancel, so only the OK button stays.
    if (m_mode == DebugMonitorMode::ShowForced)
        buttons.dismiss->hide();
    resize(490, 320);
}

void CDlgDebugMon::ListForcedElements()
{
    for (auto [key, element] : m_services.monitor.GetForceTable().GetSoftAddrMap()) {
        // Changes the number in the address from decimal to the number system in which X elements
        // are written, before the row shows it.
        g_fConvertAddrBaseFromAddr(element.Name, 10, NumberSystemOf(ElemClass::X));
        AddRow(element);
    }
}

// Elements that the mode cannot act on are left out without a message.
void CDlgDebugMon::AddRow(const tagSoftAddr& element)
{
    if (!IsOffered(element))
        return;
    QString value = element.Value;
    // Whoever writes or forces a bit most likely wants it changed.
    if (element.Type == DataType::Bool)
        value = (value == BitOn) != TakesValues() ? BitOn : BitOff;

    // Row 0 is the header, so the old row count is the index of the new row: with only the header
    // the count is 1 and the element goes into row 1.
    const int row = m_grid->GetRows();
    m_grid->SetRows(row + 1);
    m_grid->SetText(row, Element, element.Name);
    m_grid->SetText(row, Type, DataTypeName(element.Type));
    m_grid->SetText(row, Value, value);
    m_grid->SetChecked(row, TakesPart, true);
}

// The first test holds for every mode: not skipped, not read-only and open to forcing or writing.
// After that the force table decides for Free and Force, and it is asked with the decimal address.
// Writing and listing do not depend on it.
bool CDlgDebugMon::IsOffered(const tagSoftAddr& element) const
{
    const bool forcing = m_mode == DebugMonitorMode::Force;
    if (element.Skip || IsReadOnly(g_fCanonicalAddress(element.Name)) || !g_fCanForceOrWrite(element.Name, forcing))
        return false;
    const CForceTable& forced = m_services.monitor.GetForceTable();
    const QString plcName = g_fDecimalAddress(element.Name);
    if (m_mode == DebugMonitorMode::Free)
        return forced.IsCanFreeForce(plcName, element.Type);
    return !forcing || forced.IsCanForce(plcName, element.Type);
}

// Without hardware data nothing counts as read-only here. Addresses that start with U are looked
// up in the global variable data, the others in the hardware data.
bool CDlgDebugMon::IsReadOnly(const QString& address) const
{
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    if (!hardware)
        return false;
    const CGVTFileData* globals = m_services.module.GetDataCenter().GetGVTData();
    return address.startsWith(u'U') ? globals && globals->IsUElementReadOnly(address)
                                    : hardware->IsElemReadOnly(address);
}

DataType CDlgDebugMon::TypeOf(int row) const
{
    return DataTypeFromName(m_grid->GetText(row, Type));
}

// Choices belong to a whole column, not to a cell, so they are set again for the current row
// whenever the selection moves or a cell has been edited.
void CDlgDebugMon::OfferChoices()
{
    const int row = m_grid->GetRow();
    m_grid->ColumnStyle(Value).choices = TypeOf(row) == DataType::Bool ? QStringList{BitOn, BitOff} : QStringList();
    m_grid->ColumnStyle(Type).choices =
        CPLCDataTypeHelper(m_services.module.GetDataCenter()).GetAllowedTypeList(m_grid->GetText(row, Element));
}

void CDlgDebugMon::OnElementEdited(int row)
{
    const QString name = m_grid->GetText(row, Element).trimmed().toUpper();
    const CPLCDataTypeHelper types(m_services.module.GetDataCenter());
    m_grid->SetText(row, Element, name);
    // The first allowed type becomes the row's type, and the user may then pick another. A name
    // without allowed types clears the cell.
    m_grid->SetText(row, Type, types.GetAllowedTypes(name) ? types.GetAllowedTypeList(name).first() : QString());
}

// Tidies the number but refuses nothing. Text that is not a number stays as typed, and CheckValue
// judges it on OK. A Real is rounded to float precision; one out of range, such as 5000000000,
// empties the cell.
void CDlgDebugMon::OnValueEdited(int row)
{
    QString text = m_grid->GetText(row, Value).trimmed();
    double number = 0;
    if (!g_fIsNumberString(text, &number))
        return;
    if (TypeOf(row) == DataType::Real) {
        const bool inRange = number >= LowestTypedReal && number <= HighestTypedReal;
        text = inRange ? g_fTransFloatToString(static_cast<float>(number)) : QString();
    }
    m_grid->SetText(row, Value, text);
}

// The Enter that ends the edit of one cell must not send all the rows as well.
void CDlgDebugMon::keyPressEvent(QKeyEvent* event)
{
    if (m_grid->GetEditor() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_grid->CommitEdit();
    else
        QDialog::keyPressEvent(event);
}

void CDlgDebugMon::accept()
{
    m_grid->CommitEdit();
    // No request means that a row was refused and the dialog stays open. An empty request means
    // that there is nothing to send, as in ShowForced, and the dialog just closes.
    const std::optional<CSoftAddrMap> request =
        m_mode == DebugMonitorMode::ShowForced ? CSoftAddrMap() : CollectRequest();
    if (!request)
        return;
    if (!request->IsEmpty()) {
        // Monitoring can end while the dialog is open, so it is checked at the moment of sending.
        // The dialog stays open with its rows, ready for another try.
        if (!m_services.state.IsMonitoring())
            return CMessagePrompts(this).Warn(tr("Monitoring has stopped, so nothing was sent. Start it again first."));
        SendElements(m_services.monitor, m_mode, *request);
    }
    QDialog::accept();
}

std::optional<CSoftAddrMap> CDlgDebugMon::CollectRequest()
{
    CSoftAddrMap request;
    // Made anew from the force table for each attempt, so that rows counted in a refused attempt
    // do not use up room in the next.
    CForceBudget budget(m_services.monitor.GetForceTable());
    for (int row = 1; row < m_grid->GetRows(); ++row) {
        if (!m_grid->IsChecked(row, TakesPart))
            continue;
        tagSoftAddr element{.Name = g_fCanonicalAddress(m_grid->GetText(row, Element)), .Type = TypeOf(row)};
        const QString where = tr("Row %1: ").arg(row);
        // Rows from AddRow have passed IsOffered already; a typed element has not, so it is parsed
        // and tested here.
        if (element.Type == DataType::None || (m_blank && !IsValidTypedElement(element))) {
            return Refuse(row, Element,
                          where + tr("\"%1\" is not an element that can be changed in this way.").arg(element.Name));
        }
        // Each forced row is charged to the budget in turn, so the refusal falls on the first row
        // for which there is no room left.
        if (m_mode == DebugMonitorMode::Force) {
            if (const std::optional<QString> noRoom = budget.Take(element.Name, element.Type))
                return Refuse(row, Value, *noRoom);
        }
        if (TakesValues()) {
            element.Value = m_grid->GetText(row, Value);
            const tagCheckedValue checked = CheckValue(element);
            if (!checked.problem.isEmpty())
                return Refuse(row, Value, where + checked.problem);
            // Sends the value in the form that the check returned, not the text of the cell.
            element.Value = checked.value;
        }
        request.SetAt(CSoftAddrMap::MakeKey(element.Type, element.Name), element);
    }
    return request;
}

bool CDlgDebugMon::IsValidTypedElement(tagSoftAddr element) const
{
    // Parsing comes first, so IsOffered is asked only about text that is an address.
    return CElemAddressParser(m_services.module.GetDataCenter()).Parse(element.Name) && IsOffered(element);
}

tagCheckedValue CDlgDebugMon::CheckValue(const tagSoftAddr& element) const
{
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    // A register with a range of its own is held to it as well; without hardware data no such
    // range is passed.
    return CheckValueToSend(element.Value, element.Type,
                            hardware ? hardware->GetSpecRegRange(element.Name) : std::nullopt);
}

// Returning nullopt lets CollectRequest warn, select the faulty cell and give up in a single
// return statement.
std::nullopt_t CDlgDebugMon::Refuse(int row, Column column, const QString& message)
{
    CMessagePrompts(this).Warn(message);
    m_grid->Select(row, column);
    m_grid->setFocus();
    return std::nullopt;
}
