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

/// The line with its target changed, when it is a CALL of `oldName` in any case.
QString ReplaceCallTarget(const QString& line, const QString& oldName, const QString& newName);

/// Lays the line out in columns: mnemonic, operands, comment.
void g_fFormatILLine(QString& line);
