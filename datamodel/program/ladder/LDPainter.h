/*
 * Paints a single ladder element in cells whose place is worked out once, at construction, from
 * its grid position and the scroll offset. An instance saves the painter's state when built and
 * restores it when destroyed; copying is barred, so that each save meets one restore. DrawElement
 * stores the mode and the symbol scope before it draws, since the private methods read both,
 * whereas DrawVerticalLine needs neither.
 */
#pragma once

#include "datamodel/program/ladder/LDElement.h"

#include <QColor>
#include <QRect>

/// Draws one element. Straight lines are filled rectangles of whole pixels, so they meet exactly at every scale.
class CLDPainter
{
public:
    CLDPainter(QPainter& painter, const CLDElement& element, QPoint scroll);
    ~CLDPainter();
    CLDPainter(const CLDPainter&) = delete;
    CLDPainter& operator=(const CLDPainter&) = delete;

    void DrawElement(LDViewMode mode, const tagSymbolScope& scope);
    void DrawVerticalLine();

private:
    void DrawContact();
    void DrawContactMark(QColor color);
    void DrawStepContact();
    void DrawCoil();
    void DrawFlowOperator();
    void DrawBox();
    void DrawCommentLine();

    void DrawSingleOperand();
    /// The symbol, the live value and the comment of an operand, in a cell that runs from `left` to `right`.
    void DrawOperandNotes(qsizetype index, int left, int right, int symbolTop);
    void DrawLiveValue(const tagSoftAddr& operand, QRect line);
    void DrawOperandComment(const QString& comment, QRect band);

    void DrawWire(int from, int to);
    void DrawWiresAround(int halfWidth);
    void DrawBracket(int x, int direction);
    void DrawArrow(bool rising, QColor color);
    void DrawSlash(int halfWidth, QColor color);
    void DrawText(const QString& text, QRect line, QColor color);
    void DrawTextOnWire(const QString& text, int left, int right, QColor color,
                        Qt::Alignment alignment = Qt::AlignHCenter);
    void FillSymbol(int halfWidth, QColor color);
    void UseCurvePen(QColor color);

    // A text band higher than one line has room for a symbol above the address.
    bool ShowsSymbols() const { return CLDElement::m_nGridText > CLDElement::m_nGridBlank; }
    QString ShownOperand(qsizetype index) const;
    // An element flagged as a comment shows no live state, even while monitoring.
    bool IsWatched() const { return m_mode == LDViewMode::Monitor && !m_element.GetCommentFlag(); }
    bool IsEnergised() const;
    QRect TextLine(int left, int right, int top) const;

    QPainter& m_painter;
    const CLDElement& m_element;
    const CGDIItems& m_items;
    // Members are initialised in the order declared here, and the centre and the wire height are
    // computed from the cells, so the cells must stay ahead of them.
    const QRect m_cells;
    const int m_centerX;
    const int m_wireY;
    const QColor m_wireColor;
    const QColor m_inkColor;
    const QStringList m_operands;
    LDViewMode m_mode = LDViewMode::Edit;
    tagSymbolScope m_scope;
};
