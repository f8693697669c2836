#pragma once

#include "app/visualpanel/window/tools/PanelTool.h"

/// Selects the objects that a band meets, or with Ctrl alone takes them out of the selection.
class CRubberBandTool : public CPanelTool
{
public:
    using CPanelTool::CPanelTool;

    ObjectType Kind() const override;
    bool Press(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void Drag(QPoint point, Qt::KeyboardModifiers modifiers) override;
    Outcome Release(QPoint point, Qt::KeyboardModifiers modifiers) override;
    bool IsBanding() const override { return true; }
    void Paint(CCairo& renderer) const override;
    tagRect PreviewArea() const override;

private:
    tagRect BandOnPanel() const;
};
