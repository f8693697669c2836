/*
 * Wraps Scintilla as a text control with line marks, a line number margin and a record of changed
 * lines. Scintilla announces each change before making it; OnModified then notes the place and the
 * line count, and FinishChange compares that with the count afterwards. FinishChange runs at the
 * next change, from the event loop, or directly where the result is needed at once. Positions are
 * UTF-8 bytes, while the strings hold UTF-16, so the methods convert between them.
 */
#include "app/editors/text/source/TextBaseCtrl.h"

#include "platform/Color.h"

#include <QAccessible>
#include <QScopedValueRollback>

namespace {

/// An invisible marker on the lines that LinesChangedBy collects; markers follow their lines through later changes.
constexpr int ChangedMarker = 2;
constexpr int LineNumberMargin = 0;
constexpr int CaretWidth = 2;
constexpr int TabWidth = 8;
constexpr int DwellTimeMs = 500;
// Announced before the text changes, while the old line count can still be read.
constexpr int ComingChanges = CTextBaseCtrl::SC_MOD_BEFOREINSERT | CTextBaseCtrl::SC_MOD_BEFOREDELETE;
constexpr int FinishedChanges = CTextBaseCtrl::SC_MOD_INSERTTEXT | CTextBaseCtrl::SC_MOD_DELETETEXT;

constexpr tagColor SelectionColor = tagColor::FromRgb(0, 255, 143);
constexpr tagColor BookmarkColor = tagColor::FromRgb(0, 255, 255);
constexpr tagColor ErrorLineColor = tagColor::FromRgb(255, 236, 236);

int MaskOf(MarkerKind kind)
{
    // Scintilla adds and deletes markers by number but reports and searches them by bit mask:
    // number 1 has the mask 2. No kind may share the number of ChangedMarker.
    return 1 << static_cast<int>(kind);
}

} // namespace

CTextBaseCtrl::CTextBaseCtrl(QWidget* parent) : QsciScintillaBase(parent)
{
    Send(SCI_SETCODEPAGE, SC_CP_UTF8);
    // Leaves the styling to this program instead of one of Scintilla's own lexers.
    Send(SCI_SETLEXER, SCLEX_CONTAINER);
    Send(SCI_USEPOPUP, false);
    Send(SCI_SETEOLMODE, SC_EOL_LF);
    Send(SCI_SETTABWIDTH, TabWidth);
    Send(SCI_SETSELBACK, true, SelectionColor.value);
    ReportChanges();
    Send(SCI_SETMOUSEDWELLTIME, DwellTimeMs);
    // Starts at one pixel and, with tracking, grows to the widest line shown, so short texts get
    // no needless scroll range.
    Send(SCI_SETSCROLLWIDTH, 1);
    Send(SCI_SETSCROLLWIDTHTRACKING, true);
    SetReadOnly(false);

    const int bookmark = static_cast<int>(MarkerKind::Bookmark);
    const int error = static_cast<int>(MarkerKind::Error);
    Send(SCI_MARKERDEFINE, bookmark, SC_MARK_ROUNDRECT);
    Send(SCI_MARKERSETFORE, bookmark, BookmarkColor.value);
    Send(SCI_MARKERSETBACK, bookmark, BookmarkColor.value);
    Send(SCI_MARKERDEFINE, error, SC_MARK_BACKGROUND);
    Send(SCI_MARKERSETBACK, error, ErrorLineColor.value);
    Send(SCI_MARKERDEFINE, ChangedMarker, SC_MARK_EMPTY);

    // A disabled command lets its key through, which must not then cut, transpose or duplicate a line.
    for (const char key : std::string_view("QWERDJKBLTU")) {
        // The key is in the low 16 bits and the modifiers above them; the shift binds tighter than
        // the "or".
        Send(SCI_CLEARCMDKEY, key | SCMOD_CTRL << 16);
        Send(SCI_CLEARCMDKEY, key | (SCMOD_CTRL | SCMOD_SHIFT) << 16);
    }

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &CTextBaseCtrl::OnModified);
}

int CTextBaseCtrl::Send(unsigned message, long first, long second) const
{
    return static_cast<int>(SendScintilla(message, static_cast<unsigned long>(first), second));
}

void CTextBaseCtrl::SetText(const QString& text)
{
    const bool readOnly = IsReadOnly();
    SetReadOnly(false);
    // Closes a pending change while its line count still belongs to the old text.
    FinishChange();
    // With the mask at 0 the replacement reaches neither OnModified nor textEdited, so loading
    // does not count as an edit.
    Send(SCI_SETMODEVENTMASK, 0);
    Send(SCI_CLEARALL);
    ReplaceRange(0, 0, text);
    Send(SCI_MARKERDELETEALL, -1);
    // Otherwise an undo would bring back the text that was shown before.
    Send(SCI_EMPTYUNDOBUFFER);
    ReportChanges();
    SetReadOnly(readOnly);
    // Needed here because no change was recorded from which FinishChange could do it.
    UpdateLineNumberMargin();
}

QString CTextBaseCtrl::TextBetween(int start, int end) const
{
    if (start < 0 || end <= start)
        return {};
    QByteArray bytes(end - start, Qt::Uninitialized); // Its terminator takes Scintilla's.
    SendScintilla(SCI_GETTEXTRANGE, start, end, bytes.data());
    return QString::fromUtf8(bytes);
}

void CTextBaseCtrl::ReplaceRange(int start, int end, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Works on Scintilla's target, not on the selection. Afterwards the target spans the new text,
    // so a caller can ask for its end.
    Send(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
}

void CTextBaseCtrl::SetLineText(int line, const QString& text)
{
    const QString old = GetLineText(line);
    if (old == text)
        return;
    // Only ASCII counts as common, so that lengths are bytes and no character is split.
    const auto same = [](QChar first, QChar second) { return first == second && first.unicode() <= u'~'; };
    const auto head = std::mismatch(old.begin(), old.end(), text.begin(), text.end(), same).first - old.begin();
    // The tail stops where the head ended, so the two cannot overlap. From "LD X0" to "LD X10" the
    // head is 4 and the tail 1, and only a "1" is inserted between them.
    const auto tail =
        std::mismatch(old.rbegin(), old.rend() - head, text.rbegin(), text.rend() - head, same).first - old.rbegin();
    ReplaceRange(LineStart(line) + static_cast<int>(head), LineEnd(line) - static_cast<int>(tail),
                 text.sliced(head, text.size() - head - tail));
}

void CTextBaseCtrl::SetCaretColumn(int line, int column)
{
    // The column counts characters and is turned into bytes. One beyond the line's end puts the
    // caret at that end.
    Send(SCI_GOTOPOS, LineStart(line) + GetLineText(line).left(column).toUtf8().size());
}

QPoint CTextBaseCtrl::ScreenPointOf(int position) const
{
    return viewport()->mapToGlobal(
        QPoint(Send(SCI_POINTXFROMPOSITION, 0, position), Send(SCI_POINTYFROMPOSITION, 0, position)));
}

void CTextBaseCtrl::SetReadOnly(bool readOnly)
{
    Send(SCI_SETREADONLY, readOnly);
    // A width of 0 hides the caret while nothing can be typed.
    Send(SCI_SETCARETWIDTH, readOnly ? 0 : CaretWidth);
}

void CTextBaseCtrl::ShowLineNumbers(bool show)
{
    m_lineNumbers = show;
    // No real digit count is -1, so the width is measured again even if the count stays the same.
    m_lineNumberDigits = -1;
    UpdateLineNumberMargin();
}

bool CTextBaseCtrl::HasMark(int line, MarkerKind kind) const
{
    return Send(SCI_MARKERGET, line) & MaskOf(kind);
}

void CTextBaseCtrl::SetMark(int line, MarkerKind kind, bool marked)
{
    if (marked && !HasMark(line, kind))
        Send(SCI_MARKERADD, line, static_cast<int>(kind));
    // Joined lines bring their marks along, so a line may hold one several times.
    while (!marked && HasMark(line, kind))
        Send(SCI_MARKERDELETE, line, static_cast<int>(kind));
}

int CTextBaseCtrl::FindMark(int line, MarkerKind kind, bool forward) const
{
    // The search includes the given line itself and gives -1 if there is no mark.
    return Send(forward ? SCI_MARKERNEXT : SCI_MARKERPREVIOUS, line, MaskOf(kind));
}

std::vector<tagMarker> CTextBaseCtrl::GetMarks() const
{
    std::vector<tagMarker> marks;
    for (const MarkerKind kind : {MarkerKind::Bookmark, MarkerKind::Error}) {
        for (const int line : LinesWithMarker(static_cast<int>(kind)))
            marks.push_back({line, kind});
    }
    // Stable, so on a line that has both, the bookmark stays ahead of the error.
    std::ranges::stable_sort(marks, {}, &tagMarker::line);
    return marks;
}

void CTextBaseCtrl::AddMarks(const std::vector<tagMarker>& marks)
{
    for (const tagMarker& mark : marks)
        SetMark(mark.line, mark.kind, true);
}

void CTextBaseCtrl::SetSavePoint()
{
    Send(SCI_SETSAVEPOINT);
    // Scintilla's save point covers the text only, so the bookmarks are remembered beside it.
    m_savedBookmarks = Bookmarks();
}

std::vector<int> CTextBaseCtrl::LinesChangedBy(const std::function<void()>& edit)
{
    // Ends an earlier change first, which would otherwise be collected as part of this edit.
    FinishChange();
    {
        const QScopedValueRollback collecting(m_collecting, true);
        edit();
        // The edit's last change is still open and must be closed while collecting is on.
        FinishChange();
    }
    std::vector<int> lines = LinesWithMarker(ChangedMarker);
    Send(SCI_MARKERDELETEALL, ChangedMarker);
    return lines;
}

// For screen readers QScintilla counts all characters before the caret: at each report of a finished change, and at
// each move while it has an accessible object. Both wait until one listens; Qt then makes the object anew.
void CTextBaseCtrl::ReportChanges()
{
    Send(SCI_SETMODEVENTMASK, ComingChanges | (QAccessible::isActive() ? FinishedChanges : 0));
    if (!QAccessible::isActive())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
}

void CTextBaseCtrl::OnModified(int position, int type)
{
    if ((type & ComingChanges) == 0)
        return;
    // Asked before FinishChange clears the change, so a burst of edits queues one call only. Each
    // further change closes the one before it, and the queued call closes the last.
    if (!m_change)
        QMetaObject::invokeMethod(this, &CTextBaseCtrl::FinishChange, Qt::QueuedConnection);
    FinishChange();
    m_change = {LineOf(position), LineCount()};
    ReportChanges();
    emit textEdited(type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO));
}

void CTextBaseCtrl::FinishChange()
{
    // Taken out at once, so a second call finds nothing and returns.
    const std::optional<tagChange> change = std::exchange(m_change, std::nullopt);
    if (!change)
        return;
    const int linesAdded = LineCount() - change->linesBefore;
    if (m_collecting) {
        for (int line = change->firstLine; line <= change->firstLine + std::max(linesAdded, 0); ++line)
            Send(SCI_MARKERADD, line, ChangedMarker);
    }
    if (linesAdded != 0)
        UpdateLineNumberMargin();
}

std::vector<int> CTextBaseCtrl::LinesWithMarker(int marker) const
{
    std::vector<int> lines;
    // Each search starts one line further on, so a line with several copies of the marker is
    // listed once.
    for (int line = -1; (line = Send(SCI_MARKERNEXT, line + 1, 1 << marker)) >= 0;)
        lines.push_back(line);
    return lines;
}

void CTextBaseCtrl::UpdateLineNumberMargin()
{
    // One line and one digit are kept in reserve: 99 lines count as 100 and get room for four
    // digits. A hidden margin has none.
    const int digits = m_lineNumbers ? static_cast<int>(QString::number(LineCount() + 1).size()) + 1 : 0;
    if (std::exchange(m_lineNumberDigits, digits) != digits)
        Send(SCI_SETMARGINWIDTHN, LineNumberMargin, digits * SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, "9"));
}
