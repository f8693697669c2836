/*
 * Applies changes to a ladder and gathers them into one undoable command. The changing methods go
 * through Run, which executes a command first and then appends it to m_commands. Release hands the
 * collection over, and the destructor undoes whatever is still held. The ladder is held by
 * reference and must outlive the edit.
 */
#include "app/editors/ladder/document/LDEdit.h"

CLDEdit::CLDEdit(CLDFileData& ladder) : m_ladder(ladder) {}

// Release leaves m_commands null, so only an edit that was given up, for instance by an early
// return, is rolled back here.
CLDEdit::~CLDEdit()
{
    if (m_commands)
        m_commands->Undo();
}

template <typename Command, typename... Arguments>
void CLDEdit::Run(Arguments&&... arguments)
{
    auto command = std::make_unique<Command>(std::forward<Arguments>(arguments)...);
    command->Execute();
    if (!m_commands)
        m_commands = std::make_unique<UNDO::MultiCommand>();
    m_commands->Add(std::move(command));
}

void CLDEdit::AddElement(LDElementPtr element)
{
    Run<CLDElemCommand>(m_ladder, LDChange::Add, std::vector{std::move(element)});
}

void CLDEdit::AddCommentLine(LDElementPtr comment)
{
    Run<CLDBlockCommand>(m_ladder, LDChange::Add, std::vector{std::move(comment)});
}

void CLDEdit::AddHorizontalLines(tagElemPosition first, int count)
{
    if (count > 0)
        Run<CLDHLineCommand>(m_ladder, first, count);
}

void CLDEdit::RemoveElement(tagElemPosition position)
{
    const LDElementPtr element = m_ladder.GetElemByCoor(position);
    if (element && element->GetType() != ElemKind::VerticalLine)
        Run<CLDElemCommand>(m_ladder, LDChange::Remove, std::vector{element});
}

void CLDEdit::AddVerticalLine(tagElemPosition position)
{
    // Recording a line that is already there would let undo take away a line that stood before the
    // edit.
    if (!m_ladder.HasVerticalLine(position))
        Run<CLDVLineCommand>(m_ladder, LDChange::Add, position);
}

void CLDEdit::RemoveVerticalLine(tagElemPosition position)
{
    if (m_ladder.HasVerticalLine(position))
        Run<CLDVLineCommand>(m_ladder, LDChange::Remove, position);
}

void CLDEdit::MoveRight(std::vector<tagElemPosition> cells, int columns)
{
    if (!cells.empty())
        Run<CLDMoveCommand>(m_ladder, std::move(cells), columns);
}

void CLDEdit::SetText(const LDElementPtr& element, const QString& text)
{
    // The texts are not compared, so setting an equal text also counts as a change.
    Run<CLDModifyCommand>(element, text);
}

void CLDEdit::OpenRows(int row, int count)
{
    Run<CLDLineCommand>(m_ladder, LDChange::Add, row, count);
}

void CLDEdit::CloseRows(int row, int count)
{
    Run<CLDLineCommand>(m_ladder, LDChange::Remove, row, count);
}

std::unique_ptr<UNDO::Command> CLDEdit::Release()
{
    return std::move(m_commands);
}
