/*
 * Carries out a find or replace request on the ladder shown in a view. The document does the
 * searching and changing; the view supplies the start cell, takes the found cell as its cursor and
 * shows the messages. A replace works on the cursor cell and then runs the same search, so that
 * each press prepares the target of the next. A locked document answers every request with a
 * notice.
 */
#include "app/editors/ladder/view/LDFind.h"

#include "app/editors/ladder/view/LDView.h"

namespace {

tagLDQuery QueryOf(const tagFindRequest& request)
{
    return {request.findWhat, request.matchCase, request.wholeWord};
}

tagElemPosition GetFindStart(const CLDSelection& selection, const tagFindRequest& request)
{
    // A new search may match the cursor cell itself. A repeated one starts a cell further on, or
    // it would find the same element again.
    return request.newSearch ? selection.GetCursor() : selection.NextCell(request.searchDown);
}

void FindNext(CLDView& view, const tagFindRequest& request)
{
    const auto findFrom = [&](tagElemPosition start) {
        return view.Document().FindElement(start, QueryOf(request), request.searchDown);
    };
    std::optional<tagElemPosition> found = findFrom(GetFindStart(view.Selection(), request));
    // A miss is tried once more from the opposite end: from row 0, column 0 when searching down,
    // from the last cell when searching up.
    if (!found)
        found = findFrom(request.searchDown ? tagElemPosition{0, 0} : view.Selection().LastCell());
    if (!found) {
        view.Services().prompts.Inform(CLDView::tr("\"%1\" was not found.").arg(request.findWhat));
        return;
    }
    view.SetCursorPos(*found, false);
    view.RefreshCursor(true, true, true);
}

void Replace(CLDView& view, const tagFindRequest& request)
{
    // The first press only finds, so that the user sees what the next one replaces.
    const LDReplaceResult result =
        request.newSearch
            ? LDReplaceResult::NoMatch
            : view.Document().ReplaceInElement(view.GetCursorPos(), QueryOf(request), request.replaceWith);
    if (result == LDReplaceResult::Replaced)
        view.RefreshCursor(true, true, true);
    // A cell without a match still moves on to the next one; only a refused change leaves the
    // cursor where it is.
    if (result != LDReplaceResult::Refused)
        FindNext(view, request);
}

void ReplaceAll(CLDView& view, const tagFindRequest& request)
{
    const int count = view.Document().ReplaceAll(QueryOf(request), request.replaceWith);
    view.Services().prompts.Inform(CLDView::tr("Instructions changed: %1.").arg(count));
}

} // namespace

void AnswerFindRequest(CLDView& view, const tagFindRequest& request)
{
    if (view.Document().IsCrypted())
        view.Services().prompts.Inform(CMDIDocument::LockedNotice());
    else if (request.action == FindAction::FindNext)
        FindNext(view, request);
    else if (request.action == FindAction::Replace)
        Replace(view, request);
    else if (request.action == FindAction::ReplaceAll)
        ReplaceAll(view, request);
}
