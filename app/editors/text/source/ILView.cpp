/*
 * Edits instruction lists: it colours words, checks lines against the parser and the unit's own
 * local variables, and writes them back in columns. VerifyLine fills the compile result that
 * FormatLine turns into text, with symbols or addresses as the document's address way asks. Typing
 * drives a completion list whose choice replaces the line's mnemonic. The context menu, the help
 * and the completion work on the line that holds the caret, and the first two show nothing of an
 * encrypted unit.
 */
#include "app/editors/text/source/ILView.h"

#include "app/editors/text/source/ILDoc.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/completion/ACListBox.h"
#include "app/services/commands/CommandRouter.h"
#include "catalogue/XMLInsQueryer.h"
#include "compiler/ILParser.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/core/variables/LVTData.h"
#include "platform/CodePage936.h"

#include <QMenu>

namespace {

constexpr tagColor AddressColor = tagColor::FromRgb(0, 0, 127);
// With tabs of eight columns, "LD" and two tabs reach column 16, as does a name of eight letters
// with one tab.
constexpr int LongestNameBeforeTwoTabs = 7;
constexpr int OperandsWidth = 28;
constexpr int LongestAsciiOperand = 8;
// Counts the mnemonic too, which leaves room for six operands.
constexpr int MostSearchEntries = 7;
constexpr QPoint CompletionOffset{0, 20};

bool IsQuoted(QStringView word)
{
    // The size is checked so that a lone quotation mark does not count as both its start and its
    // end.
    return word.size() > 1 && word.startsWith(u'"') && word.endsWith(u'"');
}

QString FirstWord(const QString& line)
{
    // The words are views into the line, so the first is copied before it is handed out.
    const std::vector<QStringView> words = SplitILLine(line).words;
    return words.empty() ? QString() : words.front().toString();
}

qsizetype IndentOf(const QString& line)
{
    // A line of nothing but blanks gives its full length, which is still a valid place to slice.
    return std::ranges::find_if_not(line, [](QChar character) { return character.isSpace(); }) - line.begin();
}

} // namespace

CILView::CILView(CILDoc& document)
    : CTextBaseView(document, AddressColor), m_document(document),
      m_completion(new CACListBox(*this, [this] { return Services().module.GetInsQueryer(); }))
{
    connect(m_completion, &CACListBox::accepted, this, &CILView::InsertCompletion);
    AddCommand(Command::ContextHelp, [this] { ShowHelp(); });
}

void CILView::OnActivated()
{
    Services().workspace.UpdateWorkspaceTab();
    CTextBaseView::OnActivated();
}

std::vector<tagStyledWord> CILView::StyleLine(const QString& line) const
{
    const auto [words, comment] = SplitILLine(line);
    std::vector<tagStyledWord> styled;
    for (const QStringView word : words) {
        if (IsQuoted(word))
            styled.push_back({word, TextStyle::Decimal});
        else if (styled.size() == 1)
            styled.push_back({word, FirstOperandStyle(words.front(), word.toString())});
        else
            styled.push_back({word, GetWordStyle(word.toString())});
    }
    if (!comment.isEmpty())
        styled.push_back({comment, TextStyle::Comment});
    return styled;
}

TextStyle CILView::FirstOperandStyle(QStringView mnemonic, const QString& operand) const
{
    // The operand of a call names a program unit and is looked up in the project, not in the
    // variable tables.
    if (IsCallMnemonic(mnemonic))
        return Services().project.IsFileNameUsed(operand) ? TextStyle::UnitName : TextStyle::Error;
    if (mnemonic.compare(u"ASC", Qt::CaseInsensitive) == 0)
        return operand.size() > LongestAsciiOperand ? TextStyle::Error : TextStyle::Decimal;
    return GetWordStyle(operand);
}

TextStyle CILView::GetWordStyle(const QString& word) const
{
    // The order decides between readings: a literal wins over an instruction, and that over an
    // address. What remains can only be a symbol, and is an error while the unit shows addresses.
    if (const std::optional<TextStyle> literal = LiteralStyle(word))
        return *literal;
    const CXMLInsQueryer* instructions = Services().module.GetInsQueryer();
    if (instructions && instructions->IsValidateIns(word.toUpper()))
        return TextStyle::Instruction;
    if (LooksLikeAddress(word) || LooksLikeBitGroup(word))
        return TextStyle::Address;
    return ShowsSymbols() ? SymbolStyle(word) : TextStyle::Error;
}

TextStyle CILView::SymbolStyle(const QString& word) const
{
    // The tables look names up without regard to case, but only the exact spelling counts here.
    if (word.startsWith(u'#')) {
        // The table holds local names without the "#" that marks them in the text.
        const CLVTItem* local = m_document.GetLVTData()->FindItemByName(word.sliced(1));
        return local && local->GetValueName() == word.sliced(1) ? TextStyle::LocalSymbol : TextStyle::Error;
    }
    const CGVTFileData* globals = Services().module.GetDataCenter().GetGVTData();
    QString address;
    QString name;
    // The name is found by way of its address, which gives back the spelling in the table. If that
    // holds "Motor" at M5, "motor" leads to M5 and back to "Motor", which differs and is shown as
    // an error.
    const bool known =
        globals && globals->FindAddressByName(word, address) && globals->FindNameByAddress(address, name);
    return known && name == word ? TextStyle::GlobalSymbol : TextStyle::Error;
}

bool CILView::ShowsSymbols() const
{
    return m_document.GetAddressWay() == AddressWay::Symbols;
}

bool CILView::VerifyLine(const QString& line, QString& message, tagCompileResult& result)
{
    // Saving verifies a line of every open unit, and each must meet its own local variables.
    CDataCenter& dataCenter = Services().module.GetDataCenter();
    // The guard takes the current table when it is made, so it must stand before the change below.
    // It puts that table back on each return path.
    const auto restore = qScopeGuard([&, current = dataCenter.GetLVTData()] { dataCenter.SetLVTData(current); });
    dataCenter.SetLVTData(m_document.GetLVTData());

    if (!VerifyWith(Services().module.GetILParser(), line, message, result))
        return false;
    // Lines without an instruction have no placement to check. For others the document has the
    // last word and fills the message.
    return result.Kind == ElemKind::Comment || result.Name.isEmpty() ||
           m_document.CheckInstructionPlacement(result, false, EditContext::ProgramUnit, message);
}

QString CILView::FormatLine(const tagCompileResult& result) const
{
    // A line that holds no instruction is reduced to its comment, so blanks around it are lost.
    if (result.Kind == ElemKind::Comment || result.Name.isEmpty())
        return result.Comment;

    QString operands;
    for (const QString& operand : ShowsSymbols() ? result.SymbolOperands : result.Operands)
        operands += u' ' + operand;

    QString line = result.Name.toUpper();
    if (!operands.isEmpty())
        line += (line.size() <= LongestNameBeforeTwoTabs ? "\t\t" : "\t") + operands;
    // The operands " X0 Y0" take 6 columns, so 22 blanks follow them. Operands of 28 columns or
    // more still get one blank, which keeps the comment apart.
    if (!result.Comment.isEmpty())
        line += QString(std::max<qsizetype>(1, OperandsWidth - Cp936Length(operands)), u' ') + result.Comment;
    return line;
}

QStringList CILView::BuildPrintHeader()
{
    const QStringList variables = m_document.IsCrypted() ? QStringList() : m_document.GetLVTData()->GetPrintStrArray();
    // The rule is as wide as the table's first line. value(0) gives an empty string for an empty
    // list, where front() would fail.
    const QString rule(Cp936Length(variables.value(0)), u'-');
    return QStringList{UnitPrintTitle(m_document), rule} + variables + QStringList{rule, {}};
}

void CILView::ShowContextMenu(QPoint position)
{
    if (Services().state.IsMonitoring())
        return;
    QMenu& menu = CreateContextMenu();
    menu.addSeparator();
    QMenu* search = menu.addMenu(tr("Find in Pro&ject"));
    search->setObjectName("searchMenu");
    std::vector<tagMenuChoice> words;
    // A single "&" in a menu text would mark a shortcut letter, so "A&B" is passed as "A&&B". The
    // search itself uses the plain word.
    for (const QString& word : SearchableWords())
        words.push_back({QString(word).replace("&", "&&"), [this, word] { Services().tools.FindInProject(word); }});
    CCommandRouter::AddChoices(*search, words, *this);
    // An empty line or an encrypted unit gives no words, and the submenu is then greyed.
    search->setEnabled(!search->isEmpty());
    menu.popup(position);
}

/// The caret line's mnemonic and those of its operands that are no plain numbers.
QStringList CILView::SearchableWords() const
{
    // Kept in a variable because the words below are views into it.
    const QString line = m_document.IsCrypted() ? QString() : GetLineText(CaretLine());
    QStringList searchable;
    for (const QStringView word : SplitILLine(line).words) {
        if (searchable.isEmpty() || std::ranges::any_of(word, [](QChar character) { return character.isLetter(); }))
            searchable << word.toString();
    }
    return searchable.mid(0, MostSearchEntries);
}

void CILView::OnLineTyped()
{
    if (!CConfigPersist::ReadFlag(Setting::CompletionTips))
        return;
    const QString line = GetLineText(CaretLine());
    // The list gets everything from the first character that is not blank to the line's end, in
    // capitals.
    const QString typed = line.sliced(IndentOf(line)).toUpper();
    m_completion->UpdateList(typed, static_cast<int>(typed.size()), ScreenPointOf(Caret()) + CompletionOffset);
}

// An open list would put its choice in place of the mnemonic of whatever line holds the caret now.
void CILView::OnTypingEnded()
{
    m_completion->Hide();
}

void CILView::InsertCompletion()
{
    const int line = CaretLine();
    QString text = GetLineText(line);
    if (text.isEmpty())
        return;
    // Only the first word is replaced, so the indent and the operands stay: "  ld X0" with the
    // choice "LDP" becomes "  LDP  X0". The second blank is the one that already stood there.
    SetLineText(line, text.replace(IndentOf(text), FirstWord(text).size(), m_completion->GetSelectedText() + u' '));
    Send(SCI_GOTOPOS, LineEnd(line));
    // Moving on by code is no typing, so the list is brought up to date by hand for the new text.
    OnLineTyped();
}

void CILView::ShowHelp()
{
    // An encrypted unit is treated like an empty line and opens the editor's general page.
    const QString word = m_document.IsCrypted() ? QString() : FirstWord(GetLineText(CaretLine()));
    if (word.isEmpty())
        Services().help.WinHelp(HelpContext::ILEditor);
    else
        Services().help.ShowInstructionHelp(word.toUpper());
}
