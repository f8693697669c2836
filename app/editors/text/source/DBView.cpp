/*
 * Edits lines of register values: it colours their words, has the data block's parser check them
 * and writes them back in fixed columns. VerifyLine fills a compile result, from which FormatLine
 * builds the new text. The whole text is laid out again on activation and on deactivation. Typed
 * characters pass through OnTypedChar first, which divides the undo history into words.
 */
#include "app/editors/text/source/DBView.h"

#include "app/framework/controls/WaitCursor.h"
#include "compiler/DBParser.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/CodePage936.h"
#include "platform/Numbers.h"

#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr tagColor AddressColor = tagColor::FromRgb(0, 0, 255);
constexpr int ValuesColumn = 10;
constexpr int CommentColumn = 48;

TextStyle GetWordStyle(QStringView word)
{
    const bool isRegister = LooksLikeAddress(word) || LooksLikeDoubleRegister(word);
    return LiteralStyle(word).value_or(isRegister ? TextStyle::Address : TextStyle::Error);
}

} // namespace

CDBView::CDBView(CMDIDocument& document) : CTextBaseView(document, AddressColor)
{
    AddCommand(Command::ContextHelp, [this] { Services().help.WinHelp(HelpContext::DataBlock); });
}

void CDBView::OnActivated()
{
    // Done before the base class takes over, as the comments in the variable table may have
    // changed since the last visit.
    LayOutAllLines();
    CTextBaseView::OnActivated();
}

std::vector<tagStyledWord> CDBView::StyleLine(const QString& line) const
{
    const auto [words, comment] = SplitILLine(line);
    std::vector<tagStyledWord> styled;
    for (const QStringView word : words) {
        // Values may be joined by commas without blanks, so "1,2" gives two styled words. Empty
        // parts are skipped and get no style.
        for (const QStringView value : word.split(u',', Qt::SkipEmptyParts))
            styled.push_back({value, GetWordStyle(value)});
    }
    if (!comment.isEmpty())
        styled.push_back({comment, TextStyle::Comment});
    return styled;
}

bool CDBView::VerifyLine(const QString& line, QString& message, tagCompileResult& result)
{
    return VerifyWith(Services().module.GetDBParser(), line, message, result);
}

QString CDBView::FormatLine(const tagCompileResult& result) const
{
    QStringList values = result.SymbolOperands;
    if (values.isEmpty())
        return result.Comment;

    QString address;
    QString comment = result.Comment;
    if (values.front().startsWith(u'D', Qt::CaseInsensitive)) {
        const QString prefix = values.front().startsWith("DD", Qt::CaseInsensitive) ? "DD" : "D";
        // The number is written anew, which drops leading zeros: "D0100" becomes "D100". takeFirst
        // also removes the address from the values that are joined below.
        const QString number = QString::number(LeadingUInt(values.takeFirst().sliced(prefix.size())));
        address = prefix + number;
        // The table is asked for the single register even when the line holds doubles: "DD20"
        // looks up "D20". A comment found there replaces the one typed in the line.
        if (const QString known = TableCommentOf(u'D' + number); !known.isEmpty())
            comment = "//" + known;
    }

    // Without an address, ten blanks stand in its place. "D100" with the values 1 and 2 gives 14
    // columns, so 34 blanks follow before the comment at column 48.
    QString line = address.leftJustified(ValuesColumn) + values.join(", ");
    if (!comment.isEmpty())
        line += QString(std::max<qsizetype>(0, CommentColumn - Cp936Length(line)), u' ') + comment;
    return line;
}

QString CDBView::TableCommentOf(const QString& address) const
{
    QString comment;
    if (const CGVTFileData* globals = Services().module.GetDataCenter().GetGVTData())
        globals->FindCommentByAddress(address, comment);
    // A line break in it would turn the rest of the comment into a line of values.
    return comment.replace(u'\r', u' ').replace(u'\n', u' ');
}

void CDBView::ShowContextMenu(QPoint position)
{
    CreateContextMenu().popup(position);
}

void CDBView::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
    // Keys without printable text, such as Backspace, start no new undo step.
    if (typed.isPrint() || typed.isSpace())
        OnTypedChar(typed);
    CTextBaseView::keyPressEvent(event);
}

void CDBView::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty())
        OnTypedChar(event->commitString().front());
    CTextBaseView::inputMethodEvent(event);
}

/// Makes each word and each run of blanks an undo step of its own.
void CDBView::OnTypedChar(QChar character)
{
    const bool isBlank = character == u' ';
    const bool isTabOrLineEnd = character.isSpace() && !isBlank;
    // The exchange stands first so that the state is updated for each character. In "ab cd" the
    // blank and the "c" each split; a second blank in a row does not.
    if (std::exchange(m_afterBlank, isBlank) != isBlank || isTabOrLineEnd) {
        // An empty step ends the one that Scintilla is collecting.
        const CUndoStep split(*this);
    }
}

void CDBView::LayOutAllLines()
{
    const CWaitCursor busy;
    // Gathers the changes of all lines, so that one undo takes back the whole layout.
    const CUndoStep step(*this);
    for (int line = 0; line < LineCount(); ++line)
        ValidateLine(line, Validation::Reformat);
}
