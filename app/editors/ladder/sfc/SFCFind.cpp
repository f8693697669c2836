/*
 * Answers find and replace requests by comparing the addresses of a chart's elements with the
 * search text. A search goes from the cursor in the requested direction and selects the first hit,
 * or reports that there is none; it doesn't wrap round. A single replacement acts on the cursor's
 * cell and then searches on, while replacing all is done by the document. A locked chart answers
 * with a notice instead.
 */
#include "app/editors/ladder/sfc/SFCFind.h"

#include "app/editors/ladder/sfc/SFCView.h"

namespace {

bool Matches(const QString& address, const tagFindRequest& request)
{
    // An element without an address can't match, not even an empty search text.
    if (address.isEmpty())
        return false;
    if (request.wholeWord)
        return address == request.findWhat;
    const QString text = request.findWhat.toUpper();
    return request.matchCase ? address == text : address.contains(text);
}

// The cursor's own cell counts only in a new search; otherwise a repeated one would stop at the
// same element again. Searching up from {2, 1}, the cell {1, 4} lies ahead because its row is
// smaller.
bool LiesAhead(tagElemPosition cell, tagElemPosition cursor, const tagFindRequest& request)
{
    return cell == cursor ? request.newSearch : (cell > cursor) == request.searchDown;
}

void FindInChart(CSFCView& view, const tagFindRequest& request)
{
    CSFCElemList elements = view.Document().GetSFCElemMap().GetAllElements();
    // The list runs by row, then column. Reversed, its first hit is the one nearest before the
    // cursor.
    if (!request.searchDown)
        std::ranges::reverse(elements);
    const auto found = std::ranges::find_if(elements, [&](const SFCElementPtr& element) {
        return LiesAhead(element->GetCoordinate(), view.GetCursorPos(), request) &&
               Matches(element->GetSoftAddr(true, view.Document().GetGlobals()), request);
    });
    if (found == elements.end())
        view.Services().prompts.Inform(CSFCView::tr("\"%1\" was not found.").arg(request.findWhat));
    else
        view.SelectPosition((*found)->GetCoordinate());
}

void Replace(CSFCView& view, const tagFindRequest& request)
{
    // The first press only finds, so that the user sees what the next one replaces.
    if (request.newSearch || view.Document().ReplaceInElement(view.GetCursorPos(), request.findWhat,
                                                              request.replaceWith) != LDReplaceResult::Refused)
        FindInChart(view, request);
}

void ReplaceAll(CSFCView& view, const tagFindRequest& request)
{
    const int count =
        view.Document().ReplaceAll({request.findWhat, request.matchCase, request.wholeWord}, request.replaceWith);
    view.Services().prompts.Inform(CSFCView::tr("Elements changed: %1.").arg(count));
}

} // namespace

void AnswerFindRequest(CSFCView& view, const tagFindRequest& request)
{
    if (view.Document().IsCrypted()) {
        view.Services().prompts.Inform(CMDIDocument::LockedNotice());
        return;
    }
    switch (request.action) {
    case FindAction::FindNext:
        return FindInChart(view, request);
    case FindAction::Replace:
        return Replace(view, request);
    case FindAction::ReplaceAll:
        return ReplaceAll(view, request);
    }
}
