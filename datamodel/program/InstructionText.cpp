#include "datamodel/program/InstructionText.h"

bool InstructionMatches(const QString& line, const QString& text, bool matchCase, bool wholeWord)
{
    if (line.isEmpty() || text.isEmpty())
        return false;
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto matches = [&](const QString& word) {
        return wholeWord ? word.compare(text, sensitivity) == 0 : word.contains(text, sensitivity);
    };
    return line.compare(text, sensitivity) == 0 || std::ranges::any_of(line.split(u' ', Qt::SkipEmptyParts), matches);
}
