#pragma once

#include "app/framework/documents/EditorView.h"

class CTextBaseCtrl;

/// A series of searches that wraps around the text's end and stops where its first match was.
/// The text to find is upper-cased, as the editors write their lines, even when case is to match.
class CTextSearch
{
public:
    explicit CTextSearch(CTextBaseCtrl& text) : m_text(text) {}

    /// Selects the next match. False ends the series; the next call starts a new one.
    bool FindNext(const tagFindRequest& request);
    bool IsMatchSelected(const tagFindRequest& request) const;

    /// Gives the number of replacements.
    int ReplaceAll(const tagFindRequest& request);

    /// A place that survives a change of the blanks in its line.
    struct tagWordPosition
    {
        int line = 0;
        /// The words of the line that begin at or before it; with none it is the line's start.
        int words = 0;
        int offsetInWord = 0;
    };

    tagWordPosition GetWordPosition(int position) const;
    int PositionFromWord(const tagWordPosition& place) const;

private:
    struct tagMatch
    {
        int start = 0;
        int end = 0;
    };

    struct tagSeries
    {
        QString findWhat;
        bool forward = true;
        tagWordPosition firstMatch;
        bool wrapped = false;
    };

    /// Searches backwards when `from` lies behind `to`.
    std::optional<tagMatch> Find(const tagFindRequest& request, int from, int to) const;
    bool HasComeRound(const tagMatch& match) const;
    std::vector<tagMatch> WordsOf(int line) const;

    CTextBaseCtrl& m_text;
    std::optional<tagSeries> m_series;
};
