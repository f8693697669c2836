#pragma once

#include "app/framework/undo/UndoCommand.h"
#include "datamodel/program/ladder/LDFileData.h"

// The steps that every edit of a ladder is made of. Each expects the grid exactly as it left it, and vertical lines
// belong to their cells: they stay while elements come and go.

enum class LDChange { Add, Remove };

/// A command that adds something or removes it, and whose undo does the opposite.
class CLDToggleCommand : public UNDO::Command
{
public:
    bool Execute() final { return Apply(m_change == LDChange::Add); }
    bool Undo() final { return Apply(m_change != LDChange::Add); }

protected:
    CLDToggleCommand(CLDFileData& ladder, LDChange change) : m_ladder(ladder), m_change(change) {}

    virtual void Add() = 0;
    virtual void Remove() = 0;

    CLDFileData& m_ladder;

private:
    bool Apply(bool add);

    const LDChange m_change;
};

/// What comes back is the very same object, which later commands may hold too.
class CLDElemCommand : public CLDToggleCommand
{
public:
    CLDElemCommand(CLDFileData& ladder, LDChange change, std::vector<LDElementPtr> elements);

private:
    void Add() override;
    void Remove() override;

    const std::vector<LDElementPtr> m_elements;
};

/// A comment line comes and goes like any other element.
using CLDBlockCommand = CLDElemCommand;

/// Adds `count` horizontal lines from `first` on.
class CLDHLineCommand final : public CLDElemCommand
{
public:
    CLDHLineCommand(CLDFileData& ladder, tagElemPosition first, int count);
};

class CLDVLineCommand final : public CLDToggleCommand
{
public:
    CLDVLineCommand(CLDFileData& ladder, LDChange change, tagElemPosition position);

private:
    void Add() override { m_ladder.AddVerticalLine(m_position); }
    void Remove() override { m_ladder.RemoveVerticalLine(m_position); }

    const tagElemPosition m_position;
};

/// Opens empty rows, or closes them.
class CLDLineCommand final : public CLDToggleCommand
{
public:
    CLDLineCommand(CLDFileData& ladder, LDChange change, int row, int count);

private:
    void Add() override { m_ladder.ShiftRows(m_row, m_count); }
    void Remove() override { m_ladder.ShiftRows(m_row + m_count, -m_count); }

    const int m_row;
    const int m_count;
};

class CLDModifyCommand final : public UNDO::Command
{
public:
    CLDModifyCommand(LDElementPtr element, QString newText);

    bool Execute() override { return SwapTexts(); }
    bool Undo() override { return SwapTexts(); }

private:
    bool SwapTexts();

    const LDElementPtr m_element;
    QString m_otherText;
};

/// Moves the cells' elements, and their vertical lines with them.
class CLDMoveCommand final : public UNDO::Command
{
public:
    CLDMoveCommand(CLDFileData& ladder, std::vector<tagElemPosition> cells, int columns, int rows = 0);

    bool Execute() override { return Replay(1); }
    bool Undo() override { return Replay(-1); }

private:
    bool Replay(int sign);

    CLDFileData& m_ladder;
    /// Where the elements are now.
    std::vector<tagElemPosition> m_cells;
    const int m_columns;
    const int m_rows;
};
