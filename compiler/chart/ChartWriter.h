#pragma once

class CDiagnostics;
class CSFCElemMap;
struct tagChartPlan;

/// Lays the plan out in an empty chart. One that does not fit, or whose lines would cross, is reported.
void WriteChart(const tagChartPlan& plan, CSFCElemMap& chart, CDiagnostics& log);
