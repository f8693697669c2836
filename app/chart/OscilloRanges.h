#pragma once

#include "app/chart/OscilloScene.h"

#include <vector>

/// The chart's time window and its curves' value ranges as the user zooms, pans and scales them, measured in the
/// pixels of the scene as its last layout placed them. It changes the chart data and tells nobody: whoever calls it
/// notifies.
class COscilloRanges
{
public:
    enum class Scaling { EachCurve, CommonRange, Bands };

    /// The scene gives the chart data and the plot.
    explicit COscilloRanges(const COscilloScene& scene) : m_scene(scene) {}

    /// Around the client point. True when the view changed; all requested axes change, or none.
    bool ZoomIn(int x, int y, bool time, bool values, bool activeOnly);
    bool ZoomOut(int x, int y, bool time, bool values, bool activeOnly);
    /// The middle of the plot, where the keys and the commands zoom.
    QPoint Centre() const;

    /// Keeps the ranges that PanBy moves from.
    void SaveRanges();
    /// Moves the content dx pixels right and dy up from the ranges that SaveRanges kept: the time only while the chart
    /// does not follow now, the values of the active curves only when `activeOnly`.
    void PanBy(int dx, int dy, bool activeOnly);

    /// The time window of all samples and notes; the time zoom steps are forgotten.
    void FitTimeAxis();
    /// Fits the time window, then the curves' ranges as `scaling` says, forgetting their zoom steps. False when there
    /// is no curve to scale.
    bool AutoScale(Scaling scaling);

private:
    struct tagCurveZoom;

    COscilloAxisX& Axis() const { return m_scene.GetChartData()->GetAxisX(); }
    CMonitChartData::Curves& Curves() const { return m_scene.GetChartData()->GetCurves(); }

    bool Zoom(int x, int y, bool time, bool values, bool activeOnly, bool in);
    /// Where the time window goes, zooming about x; false when it would not change.
    bool ZoomTimeWindow(int x, bool in, qint64& newMin, qint64& newMax);
    /// Where each curve's range goes, zooming about y; false when one would not change.
    bool ZoomValueRanges(int y, bool activeOnly, bool in, std::vector<tagCurveZoom>& zooms);

    const COscilloScene& m_scene;
};
