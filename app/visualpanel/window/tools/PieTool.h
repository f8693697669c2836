#pragma once

#include "app/visualpanel/window/tools/CreateTool.h"

/// Draws a pie from four points: the corners of its box, then where the cut starts and ends. Nothing shows the
/// figure before the object is made.
class CPieTool : public CCreateTool
{
public:
    static constexpr int PointsNeeded = 4;

    explicit CPieTool(CVisualPanel& panel);

private:
    void PaintPreview(CCairo&, const tagRect&) const override {}
};
