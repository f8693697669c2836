/*
 * Shows a block of D registers in an editable grid and moves it between the PLC, that grid and a
 * file. Reading and loading produce rows that ShowRows puts into the grid; writing and saving take
 * them out again with GetRows. Each row's data holds the number itself, while the Value cell holds
 * only its text in the row's base. PLC transfers run in blocks, and the first failing block ends
 * the transfer and decides which register the message names.
 */
#include "app/online/monitor/registers/ReadWriteDElementsDlg.h"

#include "app/framework/controls/WaitCursor.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/framework/link/PlcCalls.h"
#include "app/online/monitor/registers/RegisterValues.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QFileInfo>

namespace {

// The most registers one request asks for: D0 to D249 takes three requests, of 100, 100 and 50.
constexpr int RegistersPerRead = 100;
constexpr size_t RegistersPerWrite = 20;
constexpr double SecondsBetweenReads = 0.032;
constexpr char FileFilter[] = "QLFile(*.zuz)";
constexpr char FileSuffix[] = "zuz";

// Gives "100" for " d100 " as well as for "100". Only one D is dropped, so "DD5" leaves "D5",
// which OnRead refuses because it does not start with a digit.
QString WithoutLetter(const QString& address)
{
    const QString text = address.trimmed().toUpper();
    return text.startsWith(u'D') ? text.sliced(1) : text;
}

// The buddy makes the & in the caption a shortcut to the field. Neither widget has a parent yet;
// they get one when CreateLayout adds this row to the dialog's own layout.
QLineEdit* AddAddressField(QBoxLayout& layout, const QString& objectName, const QString& caption, const char* example)
{
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setPlaceholderText(example);
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    layout.addWidget(label);
    layout.addWidget(field);
    return field;
}

} // namespace

CReadWriteDElementsDlg::CReadWriteDElementsDlg(const CDataCenter& dataCenter, QWidget* parent)
    : QDialog(parent), m_dataCenter(dataCenter)
{
    setWindowTitle(tr("Read and Write D Registers"));
    // The grid comes first because CreateLayout places it, and the focus follows because
    // CreateLayout makes the field.
    CreateGrid();
    CreateLayout();
    m_first->setFocus();
    resize(640, 480);
}

void CReadWriteDElementsDlg::CreateGrid()
{
    m_grid = new CVSFlexGrid(CVSFlexGrid::HeaderColumn::None);
    m_grid->setObjectName("registers");
    // In the order of the Column enumeration, whose values serve as column numbers.
    m_grid->SetHeaders({tr("Register"), tr("Value"), tr("Display Base"), tr("Comment")});
    m_grid->SetColWidth(Name, 70);
    m_grid->SetColWidth(Value, 175);
    m_grid->SetColWidth(Base, 140);
    m_grid->SetEditable(true);
    m_grid->ColumnStyle(Name).editable = false;
    m_grid->ColumnStyle(Value).alignment = Qt::AlignCenter;
    // The same names that FormatRegisterValue looks up, so a base chosen here is one it knows.
    m_grid->ColumnStyle(Base).choices = RegisterBaseNames();

    // Lets OnValueEdited tell a changed text from one that was merely confirmed.
    connect(m_grid, &CVSFlexGrid::gridBeforeEdit, this,
            [this](int row, int column) { m_textBeforeEdit = m_grid->GetText(row, column); });
    connect(m_grid, &CVSFlexGrid::gridAfterEdit, this, [this](int row, int column) {
        if (column == Value)
            OnValueEdited(row);
    });
}

void CReadWriteDElementsDlg::CreateLayout()
{
    auto* range = new QHBoxLayout;
    m_first = AddAddressField(*range, "firstRegister", tr("&First register:"), "D0");
    m_last = AddAddressField(*range, "lastRegister", tr("L&ast register:"), "D99");
    QPushButton* read = CreateButton("read", tr("&Read from PLC"), &CReadWriteDElementsDlg::OnRead);
    range->addWidget(read);
    for (const QLineEdit* field : {m_first, m_last})
        connect(field, &QLineEdit::returnPressed, read, &QPushButton::click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CreateButton("load", tr("&Load..."), &CReadWriteDElementsDlg::OnLoad));
    buttons->addWidget(CreateButton("save", tr("&Save..."), &CReadWriteDElementsDlg::OnSave));
    buttons->addStretch();
    buttons->addWidget(CreateButton("write", tr("&Write to PLC"), &CReadWriteDElementsDlg::OnWrite));
    buttons->addWidget(CreateButton("close", tr("Close"), &CReadWriteDElementsDlg::reject));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
}

// None is the default button: the Enter that ends the edit of a cell would press it.
QPushButton* CReadWriteDElementsDlg::CreateButton(const QString& objectName, const QString& text, Action action)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action] {
        // A value still in the cell's editor must reach the grid before the action runs, or
        // OnWrite and OnSave would take the old one.
        m_grid->CommitEdit();
        (this->*action)();
    });
    return button;
}

// Takes each value from the row's data, not from its cell, so the base has no influence on it. Row
// 0 is the header.
RegisterRows CReadWriteDElementsDlg::GetRows() const
{
    RegisterRows rows;
    for (int row = 1; row < m_grid->GetRows(); ++row) {
        rows.push_back({m_grid->GetText(row, Name), static_cast<quint16>(m_grid->GetRowData(row).toUInt()),
                        m_grid->GetText(row, Base), m_grid->GetText(row, Comment)});
    }
    return rows;
}

void CReadWriteDElementsDlg::ShowRows(const RegisterRows& rows)
{
    m_grid->SetRows(static_cast<int>(rows.size()) + 1);
    m_grid->WriteManyCells([&] {
        for (int row = 1; const tagRegisterRow& shown : rows) {
            m_grid->SetRowData(row, shown.value);
            m_grid->SetText(row, Name, shown.name);
            m_grid->SetText(row, Value, FormatRegisterValue(shown.value, shown.base));
            m_grid->SetText(row, Base, shown.base);
            // The row number advances here, so this must stay the last cell written for a row.
            m_grid->SetText(row++, Comment, shown.comment);
        }
    });
}

// The row's data changes only for a text that can be read; the cell is then written anew from the
// data in either case. Typing 2#1 0010 into a hexadecimal row stores 18 and shows 16#12, and a
// refused text gives way to the earlier value.
void CReadWriteDElementsDlg::OnValueEdited(int row)
{
    // A row whose base is named in another language shows nothing. Confirming that must not make it 0.
    if (const QString text = m_grid->GetText(row, Value); text != m_textBeforeEdit) {
        if (const std::optional<quint16> value = ReadRegisterValue(text))
            m_grid->SetRowData(row, *value);
        else
            m_prompts.Warn(tr("\"%1\" is no value of a D register. Enter 0 to 65535, or a form such as 16#FFFF; the "
                              "register keeps its value.")
                               .arg(text.trimmed()));
    }
    const auto value = static_cast<quint16>(m_grid->GetRowData(row).toUInt());
    m_grid->SetText(row, Value, FormatRegisterValue(value, m_grid->GetText(row, Base)));
}

// Both limits count as existing registers. Each refusal brings its own message, so callers stop at
// the first one.
bool CReadWriteDElementsDlg::CheckRegister(int number)
{
    const CXMLHDSetQueryer* hardware = m_dataCenter.GetHDQueryer();
    if (!hardware) {
        m_prompts.Inform(tr("Open a project first: its PLC model tells which registers there are."));
        return false;
    }
    const tagAddressLimit limit = hardware->GetAddressLimitByName(u"D");
    if (number >= limit.First && number <= limit.Last)
        return true;
    m_prompts.Inform(
        tr("There is no D%1. This PLC has the registers D%2 to D%3.").arg(number).arg(limit.First).arg(limit.Last));
    return false;
}

void CReadWriteDElementsDlg::OnRead()
{
    const QString firstText = WithoutLetter(m_first->text());
    const QString lastText = WithoutLetter(m_last->text());
    if (firstText.isEmpty() || lastText.isEmpty())
        return m_prompts.Inform(tr("Enter the first and the last register."));
    if (!IsDigits(firstText.first(1)) || !IsDigits(lastText.first(1)))
        return m_prompts.Inform(tr("Enter each register as a number or an address, such as 100 or D100."));
    const int first = LeadingInt(firstText);
    const int last = LeadingInt(lastText);
    if (!CheckRegister(first) || !CheckRegister(last))
        return;
    // With both ends inside the limits and in this order, the registers between them exist too,
    // and ReadRegisters need not check them.
    if (last < first)
        return m_prompts.Inform(tr("The last register must not lie before the first."));

    RegisterRows rows;
    const bool complete = ReadRegisters(first, last, rows);
    // Also after a failure: the table then holds the blocks that arrived, or nothing if the first
    // one failed.
    ShowRows(rows);
    if (complete) {
        m_prompts.Inform(tr("D%1 to D%2 have been read.").arg(first).arg(last));
    } else {
        // The rows are whole blocks, so the sum is the first register of the failed request. If
        // the second request for D0 to D249 fails, there are 100 rows and the message names D100.
        m_prompts.ShowError(tr("Reading failed at D%1. Check the connection; the table holds the registers before it.")
                                .arg(first + rows.size()));
    }
}

bool CReadWriteDElementsDlg::ReadRegisters(int first, int last, RegisterRows& rows) const
{
    const CWaitCursor wait;
    const QString base = RegisterBaseName(RegisterBase::Unsigned);
    // The number advances in the inner loop, once for each value received, so the next request
    // starts right behind the last row.
    for (int number = first; number <= last;) {
        if (number != first)
            g_Delay(SecondsBetweenReads);
        const __PLC_ReadElements_In_struct request{{ElemAddress(ElemClass::D, number), __EnumPLCDataType::Word},
                                                   std::min(last - number + 1, RegistersPerRead)};
        __PLC_ReadElements_Out_struct reply;
        const __EnumCommResult result =
            CCommInterface::PLC_ReadElements(false, 0, PlcAttempts, 0, nullptr, &request, &reply);
        // A reply of the wrong length counts as a failure. If accepted, an empty one would leave
        // the number where it was and the loop would not end.
        if (result != __EnumCommResult::Done || reply.values.size() != request.count)
            return false;
        for (const QString& value : reply.values) {
            tagRegisterRow row{ElemAddress(ElemClass::D, number++), static_cast<quint16>(LeadingUInt(value)), base};
            if (const CGVTFileData* globals = m_dataCenter.GetGVTData())
                globals->FindCommentByAddress(row.name, row.comment);
            rows.push_back(row);
        }
    }
    return true;
}

void CReadWriteDElementsDlg::OnWrite()
{
    const RegisterRows rows = GetRows();
    // A file may come from a model with more registers.
    const auto exists = [this](const tagRegisterRow& row) {
        return CheckRegister(LeadingInt(WithoutLetter(row.name)));
    };
    // Nothing is sent unless all rows pass. The check stops at the first refused register, so the
    // user gets one message at most.
    if (rows.empty() || !std::ranges::all_of(rows, exists))
        return;

    const size_t written = WriteRegisters(rows);
    if (written == rows.size()) {
        m_prompts.Inform(tr("All registers of the table have been written."));
    } else {
        m_prompts.ShowError(tr("Writing failed at %1. Check the connection; the rows before it have been written.")
                                .arg(rows[written].name));
    }
}

// Sends the rows in order and returns the start of the block that failed: 45 rows go out as 20, 20
// and 5, and a failure of the second block returns 20. OnWrite uses that number as the index of
// the row to name.
size_t CReadWriteDElementsDlg::WriteRegisters(const RegisterRows& rows)
{
    const CWaitCursor wait;
    for (size_t start = 0; start < rows.size(); start += RegistersPerWrite) {
        __PLC_WriteElements_In_struct request;
        for (const tagRegisterRow& row :
             std::span(rows).subspan(start, std::min(RegistersPerWrite, rows.size() - start))) {
            request.elements.push_back({row.name, __EnumPLCDataType::Word});
            request.values << QString::number(row.value);
        }
        if (CCommInterface::PLC_WriteElements(false, 0, PlcAttempts, 0, nullptr, &request, nullptr) !=
            __EnumCommResult::Done)
            return start;
    }
    return rows.size();
}

void CReadWriteDElementsDlg::OnSave()
{
    const RegisterRows rows = GetRows();
    if (rows.empty())
        return;
    const QString path = m_prompts.ChooseFileToSave(tr("Save Registers"), {}, FileFilter, FileSuffix);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) && !m_prompts.AskYesNo(tr("The values in %1 will be lost. Overwrite it?").arg(path)))
        return;
    if (QString reason; !WriteFileSafely(path, StoreRegisterFile(rows), &reason))
        m_prompts.ShowError(tr("The registers cannot be saved to %1:\n%2").arg(path, reason));
}

// Fills the grid only. Registers that the PLC model lacks are let through here and are refused by
// OnWrite.
void CReadWriteDElementsDlg::OnLoad()
{
    const QString path = m_prompts.ChooseFileToOpen(tr("Load Registers"), {}, FileFilter);
    if (path.isEmpty())
        return;
    // Meant for a file that can be read but that LoadRegisterFile refuses. ReadWholeFile gets the
    // same string for a reason of its own.
    QString reason = tr("It is damaged, or it is no file of D registers.");
    const std::optional<QByteArray> bytes = ReadWholeFile(path, FileBound::Document, &reason);
    const std::optional<RegisterRows> rows = bytes ? LoadRegisterFile(*bytes) : std::nullopt;
    if (!rows)
        return m_prompts.ShowError(tr("%1 cannot be loaded.\n%2").arg(path, reason));
    // A file without rows leaves the table as it is.
    if (!rows->empty())
        ShowRows(*rows);
    m_prompts.Inform(tr("The file has been loaded. Nothing has been written to the PLC yet."));
}
