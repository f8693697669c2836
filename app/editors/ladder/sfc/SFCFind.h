#pragma once

class CSFCView;
struct tagFindRequest;

/// Searches the addresses of the chart's elements by row, then column, and stops at its end.
void AnswerFindRequest(CSFCView& view, const tagFindRequest& request);
