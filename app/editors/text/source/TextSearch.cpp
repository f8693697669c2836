/*
 * Finds and replaces text through Scintilla's search target. FindNext searches on from the
 * selection, wraps to the opposite end, and stops the series when it is back at the first match.
 * That match is kept as a line and word, since the blanks may change between calls. Each search
 * goes through Find, which leaves the match as the control's target range.
 */
#include "app/editors/text/source/TextSearch.h"

#include "app/editors/text/source/TextBaseCtrl.h"

using Sci = CTextBaseCtrl;

bool CTextSearch::FindNext(const tagFindRequest& request)
{
    const bool forward = request.searchDown;
    if (m_series && (m_series->findWhat != request.findWhat || m_series->forward != forward))
        m_series.reset();

    const int textEnd = forward ? m_text.Send(Sci::SCI_GETLENGTH) : 0;
    const int textStart = forward ? 0 : m_text.Send(Sci::SCI_GETLENGTH);
    // Starting from the selection's far side in the search direction keeps the selected match from
    // being found again.
    std::optional<tagMatch> match =
        Find(request, m_text.Send(forward ? Sci::SCI_GETSELECTIONEND : Sci::SCI_GETSELECTIONSTART), textEnd);
    // A series wraps once. Without one, this second search covers the whole text and leaves the
    // wrap still to come.
    if (!match && !(m_series && std::exchange(m_series->wrapped, true)))
        match = Find(request, textStart, textEnd);

    if (!match || HasComeRound(*match)) {
        m_series.reset();
        return false;
    }
    if (!m_series)
        m_series = {request.findWhat, forward, GetWordPosition(match->start)};
    m_text.Send(Sci::SCI_SETSEL, match->start, match->end);
    return true;
}

bool CTextSearch::IsMatchSelected(const tagFindRequest& request) const
{
    const int start = m_text.Send(Sci::SCI_GETSELECTIONSTART);
    const int end = m_text.Send(Sci::SCI_GETSELECTIONEND);
    // Confined to the selection, so text selected beyond the match makes the ends differ.
    const std::optional<tagMatch> match = Find(request, start, end);
    return match && match->start == start && match->end == end;
}

int CTextSearch::ReplaceAll(const tagFindRequest& request)
{
    m_series.reset();
    int count = 0;
    // The length is read anew each round, since a replacement can change it.
    for (int from = 0; const auto match = Find(request, from, m_text.Send(Sci::SCI_GETLENGTH)); ++count) {
        m_text.ReplaceRange(match->start, match->end, request.replaceWith);
        from = m_text.Send(Sci::SCI_GETTARGETEND);
    }
    return count;
}

// With a line starting at 0, position 5 in "LD  X0" is word 2, offset 1; PositionFromWord then
// gives 4 in "LD X0". In blanks the offset stops at the end of the word before.
CTextSearch::tagWordPosition CTextSearch::GetWordPosition(int position) const
{
    tagWordPosition place{m_text.LineOf(position)};
    for (const tagMatch& word : WordsOf(place.line)) {
        if (word.start <= position)
            place = {place.line, place.words + 1, std::min(position, word.end) - word.start};
    }
    return place;
}

int CTextSearch::PositionFromWord(const tagWordPosition& place) const
{
    const int line = std::min(place.line, m_text.LineCount() - 1);
    const std::vector<tagMatch> words = WordsOf(line);
    if (place.words == 0)
        return m_text.LineStart(line);
    if (place.words > std::ssize(words))
        return m_text.LineEnd(line);
    const tagMatch& word = words[place.words - 1];
    return std::min(word.start + place.offsetInWord, word.end);
}

std::optional<CTextSearch::tagMatch> CTextSearch::Find(const tagFindRequest& request, int from, int to) const
{
    // The length passed on counts UTF-8 bytes, not characters.
    const QByteArray bytes = request.findWhat.toUpper().toUtf8();
    m_text.Send(Sci::SCI_SETSEARCHFLAGS,
                (request.matchCase ? Sci::SCFIND_MATCHCASE : 0) | (request.wholeWord ? Sci::SCFIND_WHOLEWORD : 0));
    m_text.Send(Sci::SCI_SETTARGETRANGE, from, to);
    if (bytes.isEmpty() ||
        m_text.SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData()) < 0)
        return std::nullopt;
    return tagMatch{m_text.Send(Sci::SCI_GETTARGETSTART), m_text.Send(Sci::SCI_GETTARGETEND)};
}

bool CTextSearch::HasComeRound(const tagMatch& match) const
{
    // Before the wrap, a match beyond the first one does not mean that the round is complete.
    if (!m_series || !m_series->wrapped)
        return false;
    const int firstMatch = PositionFromWord(m_series->firstMatch);
    return m_series->forward ? match.start >= firstMatch : match.start <= firstMatch;
}

std::vector<CTextSearch::tagMatch> CTextSearch::WordsOf(int line) const
{
    std::vector<tagMatch> words;
    for (int position = m_text.LineStart(line); position < m_text.LineEnd(line); ++position) {
        const int character = m_text.Send(Sci::SCI_GETCHARAT, position);
        if (character == ' ' || character == '\t')
            continue;
        // A gap after the last word opens a new, empty one, which the increment below then
        // extends.
        if (words.empty() || words.back().end != position)
            words.push_back({position, position});
        ++words.back().end;
    }
    return words;
}
