#pragma once

#include <QTableWidget>

#include <functional>
#include <vector>

class CMonitChartData;
class COscilloAxisY;

/// The curves of a chart, one row each, with a box in the first column that takes the curve. Only that box can be
/// changed.
class CCurveChoiceGrid : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { Take, Title, Element, Type, Visible, Points };

    CCurveChoiceGrid(const CMonitChartData& chart, const std::function<bool(const COscilloAxisY&)>& taken,
                     QWidget* parent = nullptr);

    /// The indexes of the taken curves, in list order.
    std::vector<int> TakenCurves() const;
};
