#pragma once

#include "platform/Rect.h"

#include <functional>
#include <optional>
#include <vector>

class CControl;
class CPanelEditor;

/// The commands that arrange the selected objects on the panel; each that moves an object is one undo step.
class CPanelArranger
{
public:
    enum class Align { Bottom, HorizontalCentre, Left, VerticalCentre, Right, Top, SameSize, SameHeight, SameWidth };

    explicit CPanelArranger(CPanelEditor& editor) : m_editor(editor) {}

    /// Against the object selected last.
    void AlignSelection(Align align);
    void DistributeSelection(bool horizontally);
    /// By (dx, dy) pixels, no further than the panel's edges.
    void NudgeSelection(int dx, int dy);
    /// Moves the right or bottom edge by `delta`.
    void ResizeSelection(bool rightEdge, int delta);
    void SendToBack();
    void BringToFront();
    void StepInOrder(bool forward);

private:
    /// Moves each selected object where `where` puts it, as one undo step; an object that it gives no place stays.
    void MoveEach(const std::function<std::optional<tagRect>(const CControl&)>& where);
    /// Where the alignment puts a rectangle against the reference `R`.
    static tagRect Aligned(const tagRect& rect, const tagRect& R, Align align);
    /// In drawing order.
    std::vector<CControl*> Unselected() const;

    CPanelEditor& m_editor;
};
