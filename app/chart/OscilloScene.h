#pragma once

#include "datamodel/core/chart/MonitChartData.h"
#include "platform/Rect.h"

#include <QCoreApplication>

#include <optional>

class CCairo;

/// Where the pointer is while a frame is drawn.
struct tagPointerState
{
    /// In client coordinates; none while it is outside the window.
    std::optional<QPoint> position;
    /// A drag has gone further than a click, so the crosshair and the read-out step aside.
    bool dragMoved = false;
};

/// What the chart window draws, without the window: the layout of its strips, the axes, curves, markers and the
/// boxes above them. It reads the chart data and writes only the rectangles and screen points that hit-testing uses.
class COscilloScene
{
    Q_DECLARE_TR_FUNCTIONS(COscilloChart)

public:
    /// Lines of the grid at the major ticks.
    static constexpr int GridLines = 1;
    /// A line through the plot at every description, not only at the last.
    static constexpr int GridAllDescriptions = 2;

    void SetChartData(CMonitChartData* data)
    {
        m_data = data;
        m_activeCurve = nullptr;
    }
    CMonitChartData* GetChartData() const { return m_data; }

    /// Fonts of the renderer that draws the frames, made by the window.
    void SetFonts(int axisFont, int overlayFont)
    {
        m_axisFont = axisFont;
        m_overlayFont = overlayFont;
    }

    // What the user has chosen to see.
    bool followNow = false;
    bool showDescriptions = false;
    bool showValueAxis = true;
    int gridMode = GridLines;

    // The boxes that the pointer brings up.
    bool markerLabel = false;
    QString readOut;
    int hoveredMarker = -1;

    /// The first frame, and any after a change of data, ranges, flags or size, lays the chart out anew.
    void Paint(CCairo& cairo, QSize client, bool fullUpdate, const tagPointerState& pointer, double paintStartMs);

    /// Also as the frame draws them.
    void Layout(CCairo& cairo, QSize client);
    /// Places the strips and the plot in the client area, from the strips' sizes that Layout measures.
    void Arrange(QSize client, int timeStripHeight, int valueStripWidth);
    void DrawStatic(CCairo& cairo);
    void DrawOverlay(CCairo& cairo, const tagPointerState& pointer, double paintStartMs);

    const tagRect& Plot() const { return m_plot; }
    /// The plot and the row of its bottom edge, on which the lowest values are drawn: where curves may draw.
    tagRect PlotWithBottomRow() const;
    const tagRect& TimeStrip() const { return m_timeStrip; }
    const tagRect& ValueStrip() const { return m_valueStrip; }
    QSize Client() const { return m_client; }
    /// The first curve marked active, as of the last layout.
    COscilloAxisY* ActiveCurve() const { return m_activeCurve; }

    int TimeToX(qint64 time) const;
    qint64 XToTime(int x) const;
    double YToValue(const COscilloAxisY& curve, int y) const;
    /// The last description whose marker holds the point, else -1.
    int HitTestMarker(QPoint point) const;
    /// The last description whose label holds the point, else -1.
    int HitTestLabel(QPoint point) const;

    /// "Sampling period: 100ms, Time grid: 1s, Value grid: 2".
    QString BuildInfoText() const;
    /// The read-out of the sample nearest to the point, within a few pixels; empty when none is.
    QString ReadOutAt(QPoint point) const;
    /// The moving window of follow-now, ending at that time with its width kept.
    void MoveWindowToEndAt(qint64 now);

private:
    void DrawValueAxis(CCairo& cairo);
    void DrawTimeAxis(CCairo& cairo);
    void DrawMarkers(CCairo& cairo);
    void DrawCurves(CCairo& cairo);
    void DrawCurve(CCairo& cairo, COscilloAxisY& curve, bool active);
    void DrawSeparators(CCairo& cairo);
    void DrawInfoBox(CCairo& cairo, const tagPointerState& pointer, double paintStartMs);
    void DrawLabels(CCairo& cairo, const tagPointerState& pointer);
    void DrawReadOut(CCairo& cairo, const tagPointerState& pointer);
    void DrawLabelBox(CCairo& cairo, const tagRect& box, const QString& text, bool accent);
    int ValueStripWidth(CCairo& cairo, int height) const;
    double MsPerPixel() const;

    CMonitChartData* m_data = nullptr;
    int m_axisFont = -1;
    int m_overlayFont = -1;
    QSize m_client{0, 0};
    tagRect m_plot;
    tagRect m_timeStrip;
    tagRect m_valueStrip;
    COscilloAxisY* m_activeCurve = nullptr;
    QString m_timeStepText;
    QString m_valueStepText;
};
