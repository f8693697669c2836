#pragma once

#include "app/editors/ladder/document/LDCommands.h"

/// One undo step in the making. Every change takes effect at once, so that the next decision sees the grid as it really
/// is and each command is recorded only where it changes something. What is not released is taken back.
class CLDEdit
{
public:
    explicit CLDEdit(CLDFileData& ladder);
    ~CLDEdit();
    Q_DISABLE_COPY_MOVE(CLDEdit)

    const CLDFileData& Ladder() const { return m_ladder; }

    /// The element's cells must be free.
    void AddElement(LDElementPtr element);
    void AddCommentLine(LDElementPtr comment);
    void AddHorizontalLines(tagElemPosition first, int count);
    /// Whatever starts in the cell, apart from a vertical line.
    void RemoveElement(tagElemPosition position);
    void AddVerticalLine(tagElemPosition position);
    void RemoveVerticalLine(tagElemPosition position);
    void MoveRight(std::vector<tagElemPosition> cells, int columns);
    void SetText(const LDElementPtr& element, const QString& text);
    void OpenRows(int row, int count);
    /// The rows must be empty.
    void CloseRows(int row, int count);

    /// The commands, already executed; null when nothing changed.
    std::unique_ptr<UNDO::Command> Release();

private:
    template <typename Command, typename... Arguments>
    void Run(Arguments&&... arguments);

    CLDFileData& m_ladder;
    std::unique_ptr<UNDO::MultiCommand> m_commands;
};
