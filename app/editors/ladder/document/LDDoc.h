#pragma once

#include "app/editors/ladder/document/LDCellBlock.h"
#include "app/editors/ladder/document/LDInserter.h"
#include "app/editors/ladder/document/LDSearch.h"
#include "app/framework/documents/MDIDocument.h"
#include "platform/Rect.h"

#include <QPointer>

class ILadderView;

enum class LDReplaceResult { NoMatch = 0, Refused = 1, Replaced = 2 };

/// The document of the ladder editor, for a program unit or for the ladder inside a chart's element.
///
/// The ladder changes only through here, and each operation is one undo step unless it says otherwise. One that is
/// refused has told the user why and has changed nothing. Without ladder data, as in a chart's own document, and while
/// the document is not editable, the operations do nothing and report failure. None of them needs a view.
class CLDDoc : public CMDIDocument
{
    Q_OBJECT

public:
    explicit CLDDoc(const tagServices& services);
    ~CLDDoc() override;

    void SetFileData(std::shared_ptr<CProFileData> data) override;
    /// In place of SetFileData. Every edit marks the owner modified, and the local variables are a copy of the owner's.
    /// The pointer should share the element that holds the ladder.
    void SetInnerLadder(std::shared_ptr<CLDFileData> ladder, EditContext context, CMDIDocument& owner);
    EditContext GetEditContext() const override { return m_context; }
    bool IsInnerLadder() const { return m_context != EditContext::ProgramUnit; }
    /// Makes the local variables the current ones, and shows them in the table, locked where they cannot be edited.
    void PublishLocalVariables();
    void OnCloseDocument() override;

    /// Null when the document holds no ladder.
    CLDFileData* GetEditData() const { return dynamic_cast<CLDFileData*>(GetFileData()); }
    ILadderView* GetLDView() const;

    bool IsCrypted() const override;
    /// Not locked by its password, by monitoring or by an action that is under way.
    bool IsEditable() const;
    bool IsModified() const override;
    void SetModifiedFlag(bool modified = true) override;
    bool DoFileSave() override;

    bool ExecuteCommand(std::unique_ptr<UNDO::Command> command);
    using CMDIDocument::ExecuteCommand;
    bool CanUndo() const override;
    bool CanRedo() const override;
    virtual void Undo();
    virtual void Redo();

    // The grid. Whatever finds nothing gives null, 0 or false.
    LDElementPtr GetElemByPos(tagElemPosition position) const;
    LDElementPtr GetElemByCoor(int row, int column) const { return GetElemByPos({row, column}); }
    /// The element that starts in the cell or reaches over it.
    LDElementPtr GetElemCovering(tagElemPosition position) const;
    bool IsInsideWideElement(tagElemPosition position) const;
    bool RowHasElement(int row) const;
    bool RowHasVerticalLine(int row) const;
    int GetEndRow() const;
    int GetMaxElemRow() const;
    /// The columns that the rungs take, at least one.
    int GetUsedColumns() const;
    std::span<const quint16> GetNetworks() const;

    /// Verifies the line with this ladder's local variables; false, with no error in the result, without a verifier.
    bool VerifyLine(const QString& line, tagCompileResult& result);
    /// Whether the instruction belongs in this kind of unit and ladder.
    bool AcceptsInstruction(const tagCompileResult& result, bool report) const;
    bool CheckPlacement(ElemKind kind, tagElemPosition position, bool overwrite, bool report) const;
    bool CheckReplaceCategory(const tagCompileResult& result, ElemKind existingKind) const;
    void Report(LDRefusal refusal) const;
    /// Shows why VerifyLine refused.
    void ReportVerifyError(const tagCompileResult& result) const;

    // Single elements, at the view's cursor, which then moves on.
    bool InsertInstruction(const tagCompileResult& result) override { return InsertAtCursor(result); }
    bool ModifyInstruction(const tagCompileResult& result) override { return ModifyAtCursor(result); }
    /// In the editor's present mode. Takes records of a vertical line and of a comment line too.
    bool InsertAtCursor(const tagCompileResult& result);
    bool InsertAtCursor(const tagCompileResult& result, LDInsertMode mode);
    bool InsertVerticalLine();
    /// When the row is in use a new one is opened first, as an undo step of its own.
    bool InsertCommentLine(const QString& text);
    bool ModifyAtCursor(const tagCompileResult& result);
    /// To LD, LDI, LDP or LDF.
    bool ChangeContactKind(ElemKind kind);
    void InsertTreeInstruction(const QString& text) override;
    tagLDInsertOptions GetInsertOptions(LDInsertMode mode) const;

    // Blocks, rows and lines.
    bool DeleteBlock(const tagLDCellBlock& block);
    bool DeleteHorizontalLine(tagElemPosition position);
    bool DeleteVerticalLine(tagElemPosition position);
    bool DeleteRow(int row) { return DeleteRows(row, row); }
    bool DeleteRows(int firstRow, int lastRow);
    bool InsertRow(int row);
    /// An empty block leaves the clipboard as it is.
    bool CopyBlock(const tagLDCellBlock& block) const;
    static bool ClipboardHoldsLadder();
    /// Two undo steps: making room, and the elements. Rows are inserted only in insert mode.
    bool Paste(tagElemPosition target, bool insertRows);

    // Search and layout.
    std::optional<tagElemPosition> FindElement(tagElemPosition start, const tagLDQuery& query, bool forward) const;
    LDReplaceResult ReplaceInElement(tagElemPosition position, const tagLDQuery& query, const QString& replacement);
    /// Silently skips what cannot be replaced, and gives the number of elements that were.
    int ReplaceAll(const tagLDQuery& query, const QString& replacement);
    /// Who wants the ladder laid out again.
    enum class FormatKind {
        /// The program, on showing the ladder: nothing is written.
        Automatic,
        /// The user, who then finds the project saved with it.
        Requested,
    };
    /// Cannot be undone, and empties the history.
    void Format(int columns, FormatKind kind = FormatKind::Automatic);
    void SetAddressingWay(bool symbols) override;

    // Drawing. Areas are in document coordinates.
    static bool ComputeGridMetrics();
    int GetLeftMargin() const { return m_leftMargin; }
    /// Takes the bare size of the widest network label; true when the margin changed.
    bool SetMarginMetrics(int textWidth, int textHeight);
    /// The margin is each document's own, but the elements share one: call this before drawing them directly.
    void PublishMargin() const;
    void DrawLadder(QPainter& painter, const tagRect& area, LDViewMode mode, QPoint scroll);
    /// Nothing while the document is modified, since the numbers are those of the last compile.
    void DrawNetworkLabels(QPainter& painter, int firstRow, int lastRow, QPoint scroll) const;
    /// The first and last network that start in these rows; -1 and -1 when none does.
    std::pair<int, int> GetNetworkRange(int firstRow, int lastRow) const;
    void Relayout() override;
    void SetUpdateFlag() override;

    // Monitoring.
    void SetMonitorMode(bool monitoring) override;
    void RequestWatchRebuild() const;
    /// The elements in the view's visible cells, except those in the comment colours, with their operand lists made.
    std::vector<LDElementPtr> GetWatchedElements();
    /// Makes the element's operand list if its re-create flag asks for that.
    void UpdateOperandList(CLDElement& element);
    bool CollectMonitorElements(CMonitElemBuff& buffer) override;
    bool UpdateMonitorValues(const CMonitElemBuff& buffer) override;
    void RepaintMonitor() override;
    void RecreateAllShapes();
    void ClearAllOperandAddresses();

signals:
    /// The window is about to close.
    void closing();

protected:
    /// While a unit that has just come is put into the form that the editors show, which is no change of its content.
    bool IsShowingAnew() const { return m_showingAnew; }

private:
    /// Runs `change` and records what it did as one step; false when it did nothing.
    bool Edit(const std::function<void(CLDEdit&)>& change);
    bool InsertAt(tagElemPosition position, const tagCompileResult& result, LDInsertMode mode);
    LDReplaceResult ReplaceIn(CLDEdit& edit, const LDElementPtr& element, const tagLDQuery& query,
                              const QString& replacement, bool report);
    tagElemPosition CursorPos() const;
    void AdvanceCursor(tagElemPosition from, bool down) const;

    CCommandHistory& ActiveHistory();
    bool HistoryIsStale() const;
    void OnLadderChanged(int oldEndRow);
    void Replay(void (CCommandHistory::*step)());
    /// Notes the form of operands in which the next step is recorded or replayed.
    void NoteAddressingWay();
    void LayOutNewLadder() const;
    void LockLocalVariables();

    EditContext m_context = EditContext::ProgramUnit;
    QPointer<CMDIDocument> m_owner;
    CCommandHistory m_innerHistory;
    /// That of the element objects which the history's commands hold.
    unsigned m_historyGeneration = 0;
    /// Whether the ladder showed symbols at the last step, and whether the steps since the history began are in
    /// different forms. An element that a step puts back must then take the ladder's present form.
    std::optional<bool> m_stepSymbols;
    bool m_stepsMixForms = false;
    int m_leftMargin = 0;
    bool m_monitoring = false;
    bool m_showingAnew = false;
};
