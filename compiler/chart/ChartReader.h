#pragma once

#include "compiler/code/Rung.h"

class CGVTFileData;
class CSFCElemMap;
class CStatementReader;

/// Lowers a chart to step instructions. LAD blocks and sequences come in the reading order of their first cells, the
/// steps of a sequence branch by branch from the left, each after all that lead to it.
Rungs ReadChart(const CSFCElemMap& chart, const CGVTFileData* globals, const CStatementReader& reader);
