/*
 * Finds text in a ladder's elements and replaces text in an instruction line. The search walks the
 * element map in key order from the start cell, while the replacement works on a plain string and
 * leaves the ladder alone.
 */
#include "app/editors/ladder/document/LDSearch.h"

#include "datamodel/core/units/ILLine.h"

std::optional<tagElemPosition> FindInLadder(const CLDFileData& ladder, tagElemPosition start, const tagLDQuery& query,
                                            bool forward)
{
    const auto firstMatch = [&](auto first, auto last) -> std::optional<tagElemPosition> {
        const auto found = std::find_if(first, last, [&](const auto& entry) {
            return entry.second->DoFind(query.text, query.matchCase, query.wholeWord);
        });
        return found == last ? std::nullopt : std::optional(found->second->GetPosition());
    };
    const LDElementMap& elements = ladder.GetElemMap();
    const int key = CLDElement::KeyOf(start);
    // Both directions include the start cell. With keys 3, 7 and 9 and a start of 7, lower_bound
    // gives 7, and upper_bound gives 9, whose reverse iterator points at 7.
    return forward ? firstMatch(elements.lower_bound(key), elements.end())
                   : firstMatch(std::make_reverse_iterator(elements.upper_bound(key)), elements.rend());
}

QString ReplaceText(const QString& line, const tagLDQuery& query, const QString& replacement)
{
    if (query.text.isEmpty() || replacement.isEmpty() || !line.contains(u' '))
        return line;
    const Qt::CaseSensitivity sensitivity = query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QStringList words;
    // A quoted text is one word, so the blanks in it survive.
    for (const QStringView word : SplitILLine(line).words) {
        // As a whole word, X1 leaves X10 alone; otherwise replacing X1 by X2 turns X10 into X20.
        if (query.wholeWord)
            words.append(word.compare(query.text, sensitivity) == 0 ? replacement : word.toString());
        else
            words.append(word.toString().replace(query.text, replacement, sensitivity));
    }
    return words.join(u' ');
}
