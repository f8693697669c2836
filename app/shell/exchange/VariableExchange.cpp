/*
 * Moves the global variables between the project's table and a spreadsheet whose sheet name and
 * columns serve both directions. An import goes in stages: ReadVariables turns the sheet into
 * rows, ChooseVariables checks the addresses and asks about faulty ones, and only then does
 * ImportGVT empty the user's lists, pass each chosen row to Take and mark the names that are
 * reserved or not unique. An export gathers the lists sorted by element number, checks the text
 * lengths and writes the file. The variables live in the project's data center; nothing is kept
 * here between calls.
 */
#include "app/shell/exchange/VariableExchange.h"

#include "app/framework/controls/WaitCursor.h"
#include "app/framework/elements/ElemAddressParser.h"
#include "app/services/Services.h"
#include "app/shell/exchange/Spreadsheet.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/Files.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Import asks for the sheet by the same name that export gives it, so the two must stay alike.
constexpr char SheetName[] = "GLOBAL_VARIENT";
// The order matters: cells 0, 1 and 2 are used by index as name, address and comment, and
// ExportGVT fills its rows the same way.
constexpr std::array ColumnNames{"Name", "Address", "Comment"};

// An import keeps the items of these lists and at most renames them; all other lists are emptied
// and filled again.
bool IsSystemList(ElemClass list)
{
    return list == ElemClass::SM || list == ElemClass::SD || list == ElemClass::U;
}

// SM or SD in upper or lower case, then a digit, and no Z after it: SM400 and sd20 match, while
// SD20Z1 does not and goes through the ordinary address check.
bool IsSystemAddress(const QString& address)
{
    static const QRegularExpression form("^S[MD][0-9][^Z]*$", QRegularExpression::CaseInsensitiveOption);
    return form.match(address).hasMatch();
}

template <typename Visit>
void ForEachList(Visit visit)
{
    // Relies on the lists being numbered by the ElemClass values from 0 to ListCount - 1.
    for (int list = 0; list < CGVTFileData::ListCount; ++list)
        visit(static_cast<ElemClass>(list));
}

// The first run of digits counts: D20 gives 20 and so comes before D100, which would be first if
// sorted as text. An address without digits gives 0.
int ElementNumber(const QString& address)
{
    static const QRegularExpression digits("[0-9]+");
    return digits.match(address).captured().toInt();
}

} // namespace

CGVTFileData& CVariableExchange::Globals() const
{
    return *m_services.module.GetDataCenter().GetGVTData();
}

void CVariableExchange::OnImport()
{
    const QString path = m_services.prompts.ChooseFileToOpen(tr("Import Global Variables"),
                                                             m_services.module.GetDataCenter().GetProjectPath(),
                                                             tr("Spreadsheets (*.xls *.XLS)"));
    // The path is empty when the user cancels the dialog. A name typed without the extension gets
    // it, so vars becomes vars.xls.
    if (!path.isEmpty())
        ImportGVT(HasExtension(path, u".xls") ? path : path + ".xls");
}

void CVariableExchange::OnExport()
{
    const CDataCenter& dataCenter = m_services.module.GetDataCenter();
    const QString path = m_services.prompts.ChooseFileToSave(
        tr("Export Global Variables"), QDir(dataCenter.GetProjectPath()).filePath(dataCenter.GetProjectName() + ".xls"),
        tr("Spreadsheets (*.xls *.XLS)"), "xls");
    if (!path.isEmpty())
        ExportGVT(HasExtension(path, u".xls") ? path : path + ".xls");
}

void CVariableExchange::ImportGVT(const QString& path)
{
    const std::optional<std::vector<tagVariable>> variables = ReadVariables(path);
    if (!variables)
        return;
    // All questions come first: the table's editor must never run while it holds rows that are gone, and a cancelled
    // import must find the table as it was.
    const std::optional<std::vector<tagVariable>> chosen = ChooseVariables(*variables);
    if (!chosen)
        return;

    const CWaitCursor waiting;
    // These lists must be empty before Take runs, or it would find an old variable at the address
    // and rename it instead of adding the sheet's row.
    ForEachList([&](ElemClass list) {
        if (!IsSystemList(list))
            Globals().RemoveAll(list);
    });
    for (const tagVariable& variable : *chosen)
        Take(variable);
    // A second pass, because a conflict shows only once all rows are in the table; checked during
    // the first pass, the earlier of two equal names would still look unique.
    ForEachList([&](ElemClass list) {
        for (const auto& item : Globals().GetItems(list))
            item->SetCheckResult(CheckImportName(item->GetName()));
    });
    Globals().InitializeOtherElem();
    m_services.project.SetModifiedFlag(true);
    // Raised last, so that whoever reacts finds the rows and their check results complete.
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventGVTChanged());
}

std::optional<std::vector<CVariableExchange::tagVariable>> CVariableExchange::ReadVariables(const QString& path) const
{
    const auto fail = [&](const QString& reason) {
        m_services.prompts.ShowError(tr("The variables of %1 cannot be imported:\n%2").arg(path, reason));
        return std::nullopt;
    };
    QString error;
    const std::optional<SheetRows> rows =
        ReadSpreadsheet(path, SheetName, QStringList(ColumnNames.begin(), ColumnNames.end()), error);
    if (!rows)
        return fail(error);
    std::vector<tagVariable> variables;
    // Blanks around name and address are dropped, so an address of blanks alone counts as empty in
    // ChooseVariables. The comment stays as the sheet has it.
    for (const QStringList& row : *rows)
        variables.push_back({row[0].trimmed(), row[1].trimmed(), row[2]});
    return variables;
}

std::optional<std::vector<CVariableExchange::tagVariable>>
CVariableExchange::ChooseVariables(const std::vector<tagVariable>& variables) const
{
    std::vector<tagVariable> chosen;
    std::set<QString> taken;
    // A copy, because the address may be changed and the row is then moved into the result.
    for (tagVariable variable : variables) {
        if (variable.address.isEmpty())
            continue;
        RowVerdict verdict = RowVerdict::Take;
        // System addresses skip the check and never enter the set, so a repeated one raises no
        // question.
        if (!IsSystemAddress(variable.address)) {
            variable.address = variable.address.toUpper();
            verdict = CheckImportAddress(variable.address, taken);
        }
        if (verdict == RowVerdict::Abandon)
            return std::nullopt;
        if (verdict == RowVerdict::Take)
            chosen.push_back(std::move(variable));
    }
    return chosen;
}

CVariableExchange::RowVerdict CVariableExchange::CheckImportAddress(const QString& address,
                                                                    std::set<QString>& taken) const
{
    constexpr int octalInputsAndOutputs = 8;
    CElemAddressAnalyse analysis;
    analysis.Analyse(address, octalInputsAndOutputs);
    // Only a valid address is composed and entered in the set. The insertion fails if the composed
    // form is there already, so the first row with an address is taken and a later one leads to
    // the question.
    if (analysis.IsAddress() && taken.insert(analysis.Compose()).second)
        return RowVerdict::Take;

    // A valid address that gets this far was in the set before, so it is a duplicate.
    const QString fault =
        analysis.IsAddress() ? tr("The address %1 occurs more than once.") : tr("%1 is not a valid address.");
    const QString choice = tr("OK skips this row. Cancel ends the import and leaves the variable table as it was.");
    return m_services.prompts.AskOkCancel(fault.arg(address) + u'\n' + choice) ? RowVerdict::Skip : RowVerdict::Abandon;
}

/// For a name that is in the table already.
quint32 CVariableExchange::CheckImportName(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    // Comes before the count, so a reserved name that also occurs twice is marked as a keyword
    // only.
    if (IsReservedName(name, m_services.module.GetInsQueryer()))
        return CGVTItem::KeywordName;
    // The item that is being checked is itself among the matches, so one match is no conflict and
    // two are.
    return Globals().GetAllGVTItemByName(name).size() > 1 ? CGVTItem::ConflictName : 0;
}

void CVariableExchange::Take(const tagVariable& variable)
{
    CGVTItem* systemItem = Globals().FindGVTItemByAddress(variable.address);
    if (IsSystemAddress(variable.address)) {
        if (systemItem && systemItem->GetAddress() == variable.address)
            systemItem->SetName(variable.name);
    } else if (systemItem) {
        // The table has this address already, so its item takes the name and no second item is
        // added.
        systemItem->SetName(variable.name);
    } else {
        // A word of a module that this project lacks waits among the other addresses until the module is added.
        const ElemClass list = CGVTFileData::ListOf(variable.address);
        // The table takes ownership of the new item. Putting it into a system list would let it
        // outlive the next import, which does not empty those.
        Globals().Add(std::make_unique<CGVTItem>(variable.address, variable.name, variable.comment),
                      IsSystemList(list) ? ElemClass::Other : list);
    }
}

/// The table takes longer texts than a sheet's cell; the variable that has one is named.
QString CVariableExchange::FindTooLongText(const SheetRows& rows)
{
    // Stops at the first text that is too long; one of exactly LongestCellText characters still
    // fits.
    for (const QStringList& row : rows) {
        const QString& address = row[1];
        if (row[0].size() > LongestCellText)
            return tr("The name of %1 has %2 characters, and a cell of the sheet holds at most %3. Shorten it, and "
                      "then export again.")
                .arg(address)
                .arg(row[0].size())
                .arg(LongestCellText);
        if (row[2].size() > LongestCellText)
            return tr("The comment of %1 (%2) has %3 characters, and a cell of the sheet holds at most %4. Shorten "
                      "it, and then export again.")
                .arg(address, row[0])
                .arg(row[2].size())
                .arg(LongestCellText);
    }
    return {};
}

bool CVariableExchange::ExportGVT(const QString& path)
{
    SheetRows rows{QStringList(ColumnNames.begin(), ColumnNames.end())};
    ForEachList([&](ElemClass list) {
        // A multimap, because several addresses of a list can give the same number; those stay in
        // the order of the table.
        std::multimap<int, const CGVTItem*> byNumber;
        for (const auto& item : Globals().GetItems(list)) {
            // A system element is exported only if it has a name, any other variable if it has an
            // address, even without a name.
            if (!(IsSystemList(list) ? item->GetName() : item->GetAddress()).isEmpty())
                byNumber.emplace(ElementNumber(item->GetAddress()), item.get());
        }
        for (const auto& [number, item] : byNumber)
            rows.push_back({item->GetName(), item->GetAddress(), item->GetComment()});
    });
    QString error = FindTooLongText(rows);
    // A text that is too long ends the export here, before the file is written.
    if (error.isEmpty() && WriteSpreadsheet(path, SheetName, rows, error))
        return true;
    m_services.prompts.ShowError(tr("The variables cannot be exported to %1:\n%2").arg(path, error));
    return false;
}
