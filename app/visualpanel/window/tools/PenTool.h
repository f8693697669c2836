#pragma once

#include "app/visualpanel/window/tools/CreateTool.h"

/// Draws a path of corners and curves: a click adds a corner, a drag pulls out the handles of a curve, and a click
/// on the first point closes the path. The right button ends an open path.
class CPenTool : public CCreateTool
{
public:
    using CCreateTool::CCreateTool;

    void EndWithRightButton() override;

    /// The finished part of the path, its nodes and the handles of its curves, and the segment from its end to the
    /// pointer unless the path is closing.
    static void PaintPath(CCairo& renderer, const std::vector<tagPathItem>& path, PenState state, bool closing,
                          QPoint pointer);

protected:
    void PressPath(QPoint point) override;
    void DragPath(QPoint point) override;
    Outcome ReleasePath() override;
    void PaintPreview(CCairo& renderer, const tagRect& spanned) const override;

private:
    static bool IsPending(PenState state);
    void ReleaseNode();
    /// Creates the object when a pending curve is dropped and two points are left.
    void CreateFromPendingPath();

    /// The last press was on the path's first point.
    bool m_closing = false;
};
