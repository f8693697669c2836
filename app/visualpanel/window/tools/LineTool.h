#pragma once

#include "app/visualpanel/window/tools/CreateTool.h"

/// Draws a straight line from its first point to the pointer.
class CLineTool : public CCreateTool
{
public:
    explicit CLineTool(CVisualPanel& panel);

private:
    void PaintPreview(CCairo& renderer, const tagRect& spanned) const override;
};
