#pragma once

#include "app/visualpanel/model/parts/ControlBrush.h"
#include "platform/Color.h"

#include "app/visualpanel/sheets/SampleComboBox.h"

/// The list of the five dash styles, each item drawn as a sample line in the outline's colour.
class CDashStyleComboBox : public CSampleComboBox
{
    Q_OBJECT

public:
    explicit CDashStyleComboBox(QWidget* parent = nullptr);

    /// Refills the list, only with the solid line when `solidOnly`, and selects the style of the last GetStyle, or
    /// the solid line where that is not listed.
    void FillStyles(bool solidOnly);
    /// Repaints only for another colour.
    void SetLineColor(tagColor color);
    tagColor GetLineColor() const { return m_lineColor; }
    /// The selected style, solid when none is; it is kept for the next FillStyles.
    DashStyle GetStyle();
    void SetStyle(DashStyle style);

    /// The pen of a style; anything unknown is solid.
    static Qt::PenStyle PenStyleOf(DashStyle style);

protected:
    void DrawSample(QPainter& painter, QRect inside, int value) const override;

private:
    DashStyle m_current = DashStyle::Solid;
    tagColor m_lineColor{0};
};
