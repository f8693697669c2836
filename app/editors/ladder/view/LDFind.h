#pragma once

class CLDView;
struct tagFindRequest;

/// Finds, replaces or replaces all, from the view's cursor and round the end of the ladder.
void AnswerFindRequest(CLDView& view, const tagFindRequest& request);
