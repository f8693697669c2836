#pragma once

// What all table views have in common, whichever grid shows the rows.

#include "app/services/commands/CommandTarget.h"

#include <QString>

#include <optional>

class IPrompts;
class IToolWindows;
class QWidget;
struct tagElemUse;

/// Gives Cut, Copy, Paste, Clear or SelectAll to the editor that is open in a cell. False when `editor` is null.
bool RunInCellEditor(QWidget* editor, Command command);

void AddFindCommands(CCommandTarget& view, IToolWindows& tools);

/// Asks for a line from 1 to `lineCount`. Nothing when the user cancels, or has been told that there is no such line.
std::optional<int> AskForLine(QWidget& parent, IPrompts& prompts, int lineCount);

/// Below 0 when `text` sorts first. An empty text sorts last in both directions.
int CompareCellTexts(const QString& text, const QString& other, bool ascending);

/// The text a cell keeps of what was typed or pasted, trimmed. Text from a spreadsheet brings tabs and line breaks:
/// a name keeps its first cell, a comment gets one space for each run of them.
QString OneLineCellText(const QString& text, bool isName);

/// Both counts, as in "2/1".
QString UseCountText(const tagElemUse& use);
