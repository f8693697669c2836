#pragma once

#include <QString>

/// Whether the line equals the text, or one of its words equals it or, without `wholeWord`, contains it.
bool InstructionMatches(const QString& line, const QString& text, bool matchCase, bool wholeWord);
