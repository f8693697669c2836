#pragma once

#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/sheets/TabSheet.h"

#include <QSize>

#include <functional>

/// The property sheet of a whole panel: colours, the caption font, size, selection, object frames and grid. It edits
/// the panel's settings themselves, in the apply pass only, and changes the size through `resize`, which the panel's
/// window gives so that it can lay itself out anew. Its caller then puts the objects back inside the panel.
class CDlgVisualPanel : public CDlgTabSheet
{
    Q_OBJECT

public:
    static constexpr int SmallestSide = CVisualPanelCtx::SmallestSide;
    static constexpr int LargestSide = CVisualPanelCtx::LargestSide;

    CDlgVisualPanel(CVisualPanelCtx& panel, std::function<void(QSize)> resize, QWidget* parent = nullptr);
};
