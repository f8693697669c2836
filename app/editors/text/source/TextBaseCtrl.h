#pragma once

#include "datamodel/core/units/TextFileBase.h"

#include <Qsci/qsciscintillabase.h>

/// The Scintilla control in terms of lines, texts and marks. It runs in UTF-8, so positions count those bytes.
class CTextBaseCtrl : public QsciScintillaBase
{
    Q_OBJECT

public:
    explicit CTextBaseCtrl(QWidget* parent = nullptr);

    /// Any message whose arguments are numbers.
    int Send(unsigned message, long first = 0, long second = 0) const;

    QString GetText() const { return TextBetween(0, Send(SCI_GETLENGTH)); }
    /// Also in a read-only control. The undo history and the marks go; nobody is told of a change.
    void SetText(const QString& text);
    QString TextBetween(int start, int end) const;
    QString SelectedText() const { return TextBetween(Send(SCI_GETSELECTIONSTART), Send(SCI_GETSELECTIONEND)); }
    void ReplaceRange(int start, int end, const QString& text);

    int LineCount() const { return Send(SCI_GETLINECOUNT); }
    int LineOf(int position) const { return Send(SCI_LINEFROMPOSITION, position); }
    int LineStart(int line) const { return Send(SCI_POSITIONFROMLINE, line); }
    int LineEnd(int line) const { return Send(SCI_GETLINEENDPOSITION, line); }
    /// Without the line's end.
    QString GetLineText(int line) const { return TextBetween(LineStart(line), LineEnd(line)); }
    /// Touches only what differs, so that the caret and the selection stay where they can.
    void SetLineText(int line, const QString& text);

    int Caret() const { return Send(SCI_GETCURRENTPOS); }
    int CaretLine() const { return LineOf(Caret()); }
    /// In characters from the line's start.
    int CaretColumn() const { return Send(SCI_COUNTCHARACTERS, LineStart(CaretLine()), Caret()); }
    /// A column beyond the line's end means its end.
    void SetCaretColumn(int line, int column);
    void SelectLine(int line) { Send(SCI_SETSEL, LineEnd(line), LineStart(line)); }
    QPoint ScreenPointOf(int position) const;

    bool IsReadOnly() const { return Send(SCI_GETREADONLY); }
    /// A read-only control shows no caret.
    void SetReadOnly(bool readOnly);
    void ShowLineNumbers(bool show);

    bool HasMark(int line, MarkerKind kind) const;
    void SetMark(int line, MarkerKind kind, bool marked);
    /// The nearest such line from `line` on in the direction; -1 when there is none.
    int FindMark(int line, MarkerKind kind, bool forward = true) const;
    void ClearMarks(MarkerKind kind) { Send(SCI_MARKERDELETEALL, static_cast<int>(kind)); }
    /// By line, a line's bookmark before its error.
    std::vector<tagMarker> GetMarks() const;
    void AddMarks(const std::vector<tagMarker>& marks);

    /// Whether the text or the bookmarks differ from those of the last SetSavePoint.
    bool IsModified() const { return Send(SCI_GETMODIFY) || Bookmarks() != m_savedBookmarks; }
    void SetSavePoint();

    /// Runs an edit and gives the lines that it changed, as they are numbered afterwards.
    std::vector<int> LinesChangedBy(const std::function<void()>& edit);

signals:
    /// Comes just before the change, while the control is busy: it must not be edited from here.
    void textEdited(bool byUndoOrRedo);

private:
    /// One that has been announced, and whose extent is known only once it is made.
    struct tagChange
    {
        int firstLine = 0;
        int linesBefore = 0;
    };

    void ReportChanges();
    void OnModified(int position, int type);
    void FinishChange();
    std::vector<int> Bookmarks() const { return LinesWithMarker(static_cast<int>(MarkerKind::Bookmark)); }
    std::vector<int> LinesWithMarker(int marker) const;
    void UpdateLineNumberMargin();

    std::vector<int> m_savedBookmarks;
    bool m_lineNumbers = false;
    int m_lineNumberDigits = 0;
    bool m_collecting = false;
    std::optional<tagChange> m_change;
};

/// Everything edited during its life is one undo step.
class CUndoStep
{
public:
    explicit CUndoStep(CTextBaseCtrl& text) : m_text(text) { m_text.Send(CTextBaseCtrl::SCI_BEGINUNDOACTION); }
    ~CUndoStep() { m_text.Send(CTextBaseCtrl::SCI_ENDUNDOACTION); }
    Q_DISABLE_COPY_MOVE(CUndoStep)

private:
    CTextBaseCtrl& m_text;
};
