#pragma once

#include "platform/Color.h"

#include "app/visualpanel/sheets/SampleComboBox.h"

/// The list of fill patterns, 0 (solid) to 26, each drawn in the fill's two colours.
class CPatternStyleComboBox : public CSampleComboBox
{
    Q_OBJECT

public:
    static constexpr int PatternCount = 27;

    explicit CPatternStyleComboBox(QWidget* parent = nullptr);

    /// Refills the list and selects the pattern of the last SetPattern or GetPattern.
    void FillPatterns();
    /// Anything outside the patterns is 0.
    void SetPattern(int pattern);
    /// The selected pattern, 0 when none is; it is kept for the next FillPatterns.
    int GetPattern();
    /// Repaint only for another colour.
    void SetForeColor(tagColor color);
    void SetBackColor(tagColor color);
    tagColor GetForeColor() const { return m_foreColor; }
    tagColor GetBackColor() const { return m_backColor; }

protected:
    void DrawSample(QPainter& painter, QRect inside, int value) const override;

private:
    int m_pattern = 0;
    tagColor m_foreColor{0};
    tagColor m_backColor{0xFFFFFF};
};
