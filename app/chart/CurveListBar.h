#pragma once

#include <QListWidget>

#include <functional>
#include <optional>

class CMonitChartData;
class COscilloAxisY;

/// The curves of a chart, one row each: its colour, title, element and latest sample. Choosing a row makes that
/// curve the active one; a double click edits it.
class CCurveListBar : public QListWidget
{
    Q_OBJECT

public:
    /// The latest value of a curve, for the rows; nothing while there is none.
    using ValueSource = std::function<std::optional<double>(const COscilloAxisY& curve)>;

    explicit CCurveListBar(QWidget* parent = nullptr);

    void SetChartData(CMonitChartData* data);
    /// Stacked under the plot the rows flow side by side.
    void SetHorizontal(bool horizontal);
    bool IsHorizontal() const { return m_horizontal; }
    /// The rows anew, from the chart data.
    void Refresh();
    void SelectCurve(int index);
    QSize sizeHint() const override;

signals:
    void curveSelected(int index);
    void curveActivated(int index);

private:
    QString RowText(const COscilloAxisY& curve) const;

    CMonitChartData* m_data = nullptr;
    bool m_horizontal = false;
};
