#pragma once

#include "app/visualpanel/window/tools/PenTool.h"

/// Draws a line that follows the pointer while the button is held; the path ends as the pen's does.
class CFreehandTool : public CPenTool
{
public:
    explicit CFreehandTool(CVisualPanel& panel);

private:
    void DragPath(QPoint point) override;
};
