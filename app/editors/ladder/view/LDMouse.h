/*
 * Keeps the state of a mouse drag between the press, move and release events of one ladder view,
 * together with the switch for erasing lines. The view is held by reference and must outlive this
 * object.
 */
#pragma once

#include "catalogue/records/ElemPosition.h"

#include <QPoint>

class CLDView;
class QMouseEvent;

/// Clicks and drags in a ladder view: they move the cursor and select, or erase lines.
class CLDMouse
{
public:
    explicit CLDMouse(CLDView& view) : m_view(view) {}

    bool IsErasingLines() const { return m_erasingLines; }
    void SetErasingLines(bool erasing) { m_erasingLines = erasing; }

    void OnPress(const QMouseEvent& event);
    void OnMove(const QMouseEvent& event);
    void OnRelease(const QMouseEvent& event);

private:
    // Pressed means the button is down but the pointer has not yet left the start distance around
    // m_pressPoint.
    enum class Drag { None, Pressed, Moving };

    void OnLeftPress(tagElemPosition cell, bool shift);
    void ExtendSelection(tagElemPosition cell);
    bool Erases() const;
    void EraseAt(tagElemPosition cell);
    void EraseUpTo(tagElemPosition cell);

    CLDView& m_view;
    bool m_erasingLines = false;
    Drag m_drag = Drag::None;
    QPoint m_pressPoint;
};
