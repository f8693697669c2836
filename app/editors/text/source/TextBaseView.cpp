/*
 * Keeps each line verified, laid out and coloured while the user edits. Edits, caret moves and
 * searches end in FollowCaret, which compares the caret's line with m_caretLine and, on a change,
 * passes the line just left to ValidateLine. That sets or removes the error mark, and RestyleLine
 * colours the line by it. Paste, undo and replace can change many lines at once, so they gather
 * these through LinesChangedBy and validate them directly. Colours are otherwise made on demand,
 * when Scintilla asks StyleUpTo for them.
 */
#include "app/editors/text/source/TextBaseView.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/TypedCharacter.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/dialogs/DlgGotoLine.h"
#include "app/framework/documents/EditorRegistry.h"
#include "app/services/commands/CommandRouter.h"
#include "compiler/Verifier.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/units/ILLine.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>

namespace {

bool WantsLineNumbers()
{
    return CConfigPersist::ReadNumber(Setting::ILLineNumbers) != 0;
}

} // namespace

CTextBaseView::CTextBaseView(CMDIDocument& document, tagColor addressColor) : CEditorView(document)
{
    setObjectName("sourceText");
    setFrameShape(QFrame::NoFrame);
    SetupStyles(*this, addressColor);
    ShowLineNumbers(WantsLineNumbers());
    AddEditCommands();
    AddNavigationCommands();

    // Typing after an undo turns the layout on again, since the redo steps are gone by then
    // anyway.
    connect(this, &CTextBaseCtrl::textEdited, this, [this](bool byUndoOrRedo) { m_reformatOnLeave = !byUndoOrRedo; });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, &CTextBaseView::StyleUpTo);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &CTextBaseView::FollowCaret);
    connect(this, &QsciScintillaBase::SCN_DWELLSTART, this, &CTextBaseView::ShowErrorTip);
    connect(this, &QsciScintillaBase::SCN_DWELLEND, this, [this] { Send(SCI_CALLTIPCANCEL); });
    // Online edit begins and ends without a word to the documents.
    connect(&Services().commands, &CCommandRouter::updated, this, &CTextBaseView::UpdateReadOnly);
}

void CTextBaseView::AddEditCommands()
{
    const auto writable = [this] { return !IsReadOnly(); };
    const auto hasSelection = [this] { return !Send(SCI_GETSELECTIONEMPTY); };
    AddCommand(
        Command::Undo, [this] { UndoOrRedo(SCI_UNDO); }, [this] { return Send(SCI_CANUNDO) != 0; });
    AddCommand(
        Command::Redo, [this] { UndoOrRedo(SCI_REDO); }, [this] { return Send(SCI_CANREDO) != 0; });
    AddCommand(
        Command::Cut, [this] { Type([this] { Send(SCI_CUT); }); }, [=] { return writable() && hasSelection(); });
    AddCommand(
        Command::Copy, [this] { Send(SCI_COPY); }, hasSelection);
    AddCommand(
        Command::Paste, [this] { Paste(); }, writable);
    AddCommand(Command::Clear, [this] { Type([this] { Send(SCI_CLEAR); }); });
    AddCommand(Command::SelectAll, [this] { Send(SCI_SELECTALL); });
    AddCommand(
        Command::ToggleOverwrite, [this] { Send(SCI_EDITTOGGLEOVERTYPE); }, {},
        [this] { return Send(SCI_GETOVERTYPE) != 0; });
    AddCommand(Command::Find, [this] { Services().tools.ShowFindReplaceDlg(FindPage::Find); });
    AddCommand(Command::Replace, [this] { Services().tools.ShowFindReplaceDlg(FindPage::Replace); });

    // The job is built at each call, so that it prints the header of that moment.
    const auto printWith = [this](auto show) {
        return [this, show] {
            CTextPrintJob job = PrintJob();
            show(job, GetDocument().GetTitle(), this);
        };
    };
    AddCommand(Command::Print, printWith(ShowPrintDialog));
    AddCommand(Command::PrintPreview, printWith(ShowPrintPreview));
}

void CTextBaseView::AddNavigationCommands()
{
    constexpr MarkerKind bookmark = MarkerKind::Bookmark;
    AddCommand(Command::GotoLine, [this] { AskForLine(); });
    AddCommand(Command::ToggleBookmark, [this] {
        SetMark(CaretLine(), bookmark, !HasMark(CaretLine(), bookmark));
        Send(SCI_GOTOLINE, CaretLine());
    });
    AddCommand(Command::NextBookmark, [this] { GotoBookmark(true); });
    AddCommand(Command::PreviousBookmark, [this] { GotoBookmark(false); });
    AddCommand(Command::ClearBookmarks, [this] { ClearMarks(bookmark); });

    const auto toggleLineNumbers = [this] {
        CConfigPersist::WriteValue(Setting::ILLineNumbers, !WantsLineNumbers());
        // Changes this view only; other open ones read the setting again in OnActivated.
        ShowLineNumbers(WantsLineNumbers());
    };
    AddCommand(Command::ShowLineNumbers, toggleLineNumbers, {}, WantsLineNumbers);
}

void CTextBaseView::Load(const QString& text, const std::vector<tagMarker>& marks)
{
    const int line = CaretLine();
    const int column = CaretColumn();
    const int topLine = Send(SCI_GETFIRSTVISIBLELINE);
    SetText(text);
    AddMarks(marks);
    Send(SCI_SETFIRSTVISIBLELINE, topLine);
    SetCaretColumn(std::min(line, LineCount() - 1), column);
    // Set directly instead of through FollowCaret, which would take the old text's line number for
    // a line just left and lay out a line nobody has touched.
    m_caretLine = CaretLine();
}

bool CTextBaseView::ValidateLine(int line, Validation validation)
{
    const QString text = GetLineText(line);
    // Blank lines and the locked notice count as valid without asking the verifier, so an error
    // mark on a line that was emptied goes away.
    const bool hasContent = !g_fIsBlankString(text) && !GetDocument().IsCrypted();
    QString message;
    tagCompileResult result;
    const bool valid = !hasContent || VerifyLine(text, message, result);

    // Equal means that the mark is wrong: a marked line that is valid, or an unmarked one (false)
    // that fails (false). Only then do the colours need to change as well.
    if (HasMark(line, MarkerKind::Error) == valid) {
        SetMark(line, MarkerKind::Error, !valid);
        RestyleLine(line);
    }
    // The result is filled only by a verification that succeeded, so a failing or blank line must
    // not reach FormatLine.
    if (valid && hasContent && validation == Validation::Reformat)
        SetLineText(line, FormatLine(result));
    return valid;
}

bool CTextBaseView::VerifyWith(CVerifier* verifier, const QString& line, QString& message, tagCompileResult& result)
{
    // Without a verifier the line fails, and the message is then empty unless the result already
    // held errors.
    if (verifier && verifier->ExecuteVerify(line, result))
        return true;
    QStringList lines;
    for (const tagVerifyError& error : result.Errors) {
        tagErrMsg entry{.Code = error.Code};
        CErrorCenter::GetMessage(entry);
        lines << FormatMessageText(entry.Text, {qint64{error.Number}, error.Text});
    }
    message = lines.join(u'\n');
    return false;
}

void CTextBaseView::GotoLine(int line)
{
    Send(SCI_GOTOLINE, line);
    // Comes before the selection, as it can lay out the line just left and so shift the positions
    // that SelectLine works out.
    FollowCaret();
    SelectLine(CaretLine());
}

void CTextBaseView::UpdateReadOnly()
{
    // The control is touched only when the state really changes, because the router's updates also
    // come for other reasons.
    if (const bool locked = GetDocument().IsCrypted() || GetDocument().IsLockedByMonitor(); locked != IsReadOnly())
        SetReadOnly(locked);
}

void CTextBaseView::OnActivated()
{
    ShowLineNumbers(WantsLineNumbers());
    Refresh(); // Symbols and units may have come or gone meanwhile.
}

void CTextBaseView::GotoPosition(const tagUnitPosition& position)
{
    GotoLine(position.cell.Row);
}

QString CTextBaseView::GetPositionText() const
{
    return tr("Line %1, Column %2").arg(CaretLine() + 1).arg(Send(SCI_GETCOLUMN, Caret()) + 1);
}

QMenu& CTextBaseView::CreateContextMenu()
{
    using enum Command;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Services().commands.Fill(*menu, {Undo, Redo, Separator, Cut, Copy, Command::Paste, Clear, SelectAll, Separator,
                                     ToggleBookmark, Find, Command::Replace, Command::GotoLine});
    return *menu;
}

void CTextBaseView::keyPressEvent(QKeyEvent* event)
{
    // The keys that are not the commands' own shortcuts, such as Shift+Insert, must take the same way.
    const bool edits = TypedCharacter(*event) || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    // Only tells the user why nothing happens. The key still goes on to the control, which refuses
    // edits while it is read-only.
    if (IsReadOnly() && edits)
        GetDocument().ReportMonitorLock();
    if (event->matches(QKeySequence::Paste))
        ExecuteCommand(Command::Paste);
    else if (event->matches(QKeySequence::Undo))
        ExecuteCommand(Command::Undo);
    else
        Type([&] { CTextBaseCtrl::keyPressEvent(event); });
}

void CTextBaseView::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus();
    // A right click without a selection moves the caret to the mouse, so that the menu acts on the
    // line clicked. An existing selection, or a menu opened by key, leaves it in place.
    if (Send(SCI_GETSELECTIONEMPTY) && event->reason() == QContextMenuEvent::Mouse)
        Send(SCI_GOTOPOS, Send(SCI_POSITIONFROMPOINT, event->x(), event->y()));
    FollowCaret();
    ShowContextMenu(event->globalPos());
}

void CTextBaseView::Type(const std::function<void()>& edit)
{
    const int lines = LineCount();
    const int length = Send(SCI_GETLENGTH);
    edit();
    // Worked out before FollowCaret, whose layout of another line can change the length too.
    // Typing one letter takes the length from 10 to 11 with the same lines and counts; Enter
    // changes the line count and does not, nor does a caret key, which changes neither.
    const bool typedInLine = LineCount() == lines && Send(SCI_GETLENGTH) != length;
    // Scintilla reports the caret only when it paints, which keys typed ahead would overtake.
    FollowCaret();
    if (typedInLine)
        OnLineTyped();
}

void CTextBaseView::Paste()
{
    OnTypingEnded();
    const CWaitCursor busy;
    const CUndoStep step(*this);
    const std::vector<int> lines = LinesChangedBy([this] { Send(SCI_PASTE); });
    // The last of them holds the caret, and has its turn when that leaves.
    m_caretLine = CaretLine();
    for (const int line : lines) {
        if (line != m_caretLine)
            ValidateLine(line, Validation::Reformat);
    }
}

void CTextBaseView::UndoOrRedo(unsigned message)
{
    OnTypingEnded();
    // Verifies only: a new layout would be an edit, and an edit discards the steps that could
    // still be redone.
    for (const int line : LinesChangedBy([&] { Send(message); }))
        ValidateLine(line, Validation::VerifyOnly);
    FollowCaret();
    // Must follow FollowCaret, which sets the flag to true whenever the caret has changed its
    // line.
    m_reformatOnLeave = false;
}

void CTextBaseView::GotoBookmark(bool forward)
{
    // Starts one line away from the caret, or a bookmark on the caret's own line would be found
    // again and again.
    if (const int line = FindMark(CaretLine() + (forward ? 1 : -1), MarkerKind::Bookmark, forward); line >= 0)
        GotoLine(line);
}

void CTextBaseView::AskForLine()
{
    CDlgGotoLine dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.GetLineNumber() > LineCount())
        Services().prompts.Warn(
            tr("There is no line %1. The last line is %2.").arg(dialog.GetLineNumber()).arg(LineCount()));
    else
        GotoLine(dialog.GetLineNumber() - 1);
}

void CTextBaseView::OnFindRequest(const tagFindRequest& request)
{
    // The lock may have changed since the last update, and replacing must not rely on an old
    // state. Searching stays possible in a read-only text.
    UpdateReadOnly();
    if (request.action == FindAction::FindNext)
        FindNext(request);
    else if (!IsReadOnly())
        request.action == FindAction::Replace ? Replace(request) : ReplaceAll(request);
}

void CTextBaseView::FindNext(const tagFindRequest& request)
{
    if (!m_search.FindNext(request))
        return;
    FollowCaret();
    MoveFindSheetAside();
}

void CTextBaseView::Replace(const tagFindRequest& request)
{
    // A selected match is replaced at once. Otherwise the next one is looked for and replaced in
    // the same call; when there is none, nothing changes.
    if (!m_search.IsMatchSelected(request) && !m_search.FindNext(request))
        return;
    FollowCaret();
    {
        const CUndoStep step(*this);
        const int start = Send(SCI_GETSELECTIONSTART);
        ReplaceRange(start, Send(SCI_GETSELECTIONEND), request.replaceWith);
        // The search goes on beyond the replacement, wherever the line's new layout puts that.
        const auto resume = m_search.GetWordPosition(request.searchDown ? Send(SCI_GETTARGETEND) : start);
        // Laid out inside the step, so that a single undo restores the line as it was before the
        // replacement.
        ValidateLine(LineOf(start), Validation::Reformat);
        Send(SCI_GOTOPOS, m_search.PositionFromWord(resume));
    }
    FindNext(request);
}

void CTextBaseView::ReplaceAll(const tagFindRequest& request)
{
    // Lives outside the block, so that the wait cursor and the undo step have ended before the
    // message opens.
    int count = 0;
    {
        const CWaitCursor busy;
        const CUndoStep step(*this);
        for (const int line : LinesChangedBy([&] { count = m_search.ReplaceAll(request); }))
            ValidateLine(line, Validation::Reformat);
    }
    if (count > 0)
        Services().prompts.Inform(tr("Replacements made: %1").arg(count));
}

void CTextBaseView::MoveFindSheetAside() const
{
    constexpr int gapAbove = 20;
    constexpr int gapBelow = 40;
    const QPoint match = ScreenPointOf(Send(SCI_GETSELECTIONSTART));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QRect frame = window->frameGeometry();
        if (!qobject_cast<CFindSheet*>(window) || !window->isVisible() || !frame.contains(match))
            continue;
        // Above the match is preferred: a sheet 200 high with the match at 500 moves to 280 and
        // ends 20 above it. If there is no room, it goes below: 600 high with the match at 300, on
        // a screen of 1080, it moves to 340. If neither fits, it stays.
        if (frame.height() < match.y())
            window->move(frame.left(), match.y() - gapAbove - frame.height());
        else if (frame.height() + match.y() < screen()->geometry().height())
            window->move(frame.left(), match.y() + gapBelow);
    }
}

void CTextBaseView::FollowCaret()
{
    // The new line is stored before anything is restyled, because StylesOf compares with
    // m_caretLine: the line left must no longer pass for the caret's line, or it would not get its
    // error colours.
    const int left = std::exchange(m_caretLine, CaretLine());
    if (left == m_caretLine)
        return;
    OnTypingEnded();
    // The text may have become shorter, so that the old line number no longer exists.
    if (left < LineCount()) {
        ValidateLine(left, m_reformatOnLeave ? Validation::Reformat : Validation::VerifyOnly);
        // Needed even if the mark stayed the same, as a failing line looks different once the
        // caret is elsewhere.
        RestyleLine(left);
    }
    RestyleLine(m_caretLine);
    m_reformatOnLeave = true;
}

void CTextBaseView::ShowErrorTip(int position)
{
    QString message;
    tagCompileResult result;
    const int line = LineOf(position);
    // The reason for an error is not kept with the mark, so the line is verified again. A negative
    // position means that the mouse is not over text.
    if (position >= 0 && HasMark(line, MarkerKind::Error) && !VerifyLine(GetLineText(line), message, result))
        SendScintilla(SCI_CALLTIPSHOW, static_cast<uintptr_t>(position), message.toUtf8().constData());
}

void CTextBaseView::Refresh()
{
    // Declares everything from the start unstyled, so that the repaint asks StyleUpTo for the
    // colours again.
    Send(SCI_STARTSTYLING, 0);
    viewport()->update();
}

void CTextBaseView::StyleUpTo(int position)
{
    const int last = LineOf(position);
    for (int line = LineOf(Send(SCI_GETENDSTYLED)); line <= last; ++line)
        RestyleLine(line);
}

void CTextBaseView::RestyleLine(int line)
{
    // Scintilla keeps one position up to which all is styled, and styling a line moves it. With
    // 500 styled, redoing a line at 100 of length 20 would pull it back to 120, so it is set to
    // the larger of 500 and 120 at the end.
    const int styledEnd = Send(SCI_GETENDSTYLED);
    const int start = LineStart(line);
    if (start > styledEnd)
        return; // Scintilla will ask for it before it is seen.

    const QString text = GetLineText(line);
    // Counts bytes and includes the line's end, which stays plain; without it the styled part
    // would never reach the next line.
    const int length = Send(SCI_LINELENGTH, line);
    QByteArray styles(length, static_cast<char>(TextStyle::Plain));
    for (const tagStyledWord& word : StylesOf(line, text)) {
        // Each word must be a view into `text`, since its place comes from the distance between
        // the two pointers. Styles count UTF-8 bytes: four characters before a word, one of them
        // "ä", give an offset of 5.
        const qsizetype offset = QStringView(text.constData(), word.text.constData()).toUtf8().size();
        const qsizetype count = std::min(word.text.toUtf8().size(), length - offset);
        std::fill_n(styles.begin() + std::min<qsizetype>(offset, length), count, static_cast<char>(word.style));
    }
    Send(SCI_STARTSTYLING, start);
    SendScintilla(SCI_SETSTYLINGEX, static_cast<uintptr_t>(length), styles.constData());
    Send(SCI_STARTSTYLING, std::max(styledEnd, start + length));
}

std::vector<tagStyledWord> CTextBaseView::StylesOf(int line, const QString& text) const
{
    if (text.isEmpty())
        return {};
    if (GetDocument().IsCrypted())
        return {{text, TextStyle::Comment}};
    // The line being mended shows its words' own colours, which point to the fault.
    if (line == m_caretLine || !HasMark(line, MarkerKind::Error))
        return StyleLine(text);
    const QStringView comment = SplitILLine(text).comment;
    // The entries overlap on purpose: RestyleLine fills them in order, so the comment's style
    // replaces the error style at the line's end.
    return {{text, TextStyle::Error}, {QStringView(text).last(comment.size()), TextStyle::Comment}};
}
