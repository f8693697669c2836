#pragma once

#include <QString>

#include <vector>

/// The pieces of a line of an instruction list. They point into the line.
struct tagILLine
{
    /// The mnemonic, then the operands. A quoted text is one word, whatever it holds.
    std::vector<QStringView> words;
    /// From "//" to the end.
    QStringView comment;
};

tagILLine SplitILLine(QStringView line);

bool IsCallMnemonic(QStringView mnemonic);

/// Whether a subroutine may have the name. Unlike that of any other unit, it must be one word of a CALL.
bool IsCallableUnitName(const QString& name);

/// The line with its target changed, when it is a CALL of `oldName` in any case. A name that cannot be called changes
/// nothing: its first word would become the target and the others parameters, which no later renaming could undo.
QString ReplaceCallTarget(const QString& line, const QString& oldName, const QString& newName);

/// Lays the line out in columns: mnemonic, operands, comment.
void g_fFormatILLine(QString& line);
