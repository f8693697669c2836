#pragma once

#include "datamodel/program/ladder/LDFileData.h"

/// What the user looks for.
struct tagLDQuery
{
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
};

/// The nearest matching element at or after `start`, or at or before it. Comment lines are not searched.
std::optional<tagElemPosition> FindInLadder(const CLDFileData& ladder, tagElemPosition start, const tagLDQuery& query,
                                            bool forward);

/// The instruction line with the query's text replaced in every word, and one blank between the words. A line without
/// operands stays as it is, and so does any line when the replacement is empty.
QString ReplaceText(const QString& line, const tagLDQuery& query, const QString& replacement);
