#pragma once

#include "platform/Color.h"

#include <QWidget>

#include <functional>
#include <optional>

/// The register ranges of a PLC trace, drawn as bars on a ruler, each with a handle above its start and one below its
/// end. A double click on a bar adds a range after it, one on a handle asks for a new start or end; a bar dragged
/// well above or below the ruler goes, unless it is the last.
class CQMCFieldSelector : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MostRanges = 4;

    struct tagRange
    {
        int start = 0;
        /// For 32-bit values the first register of the last value.
        int end = 0;
        tagColor color;
        // Where the last paint put them.
        QRect bar;
        QRect startHandle;
        QRect endHandle;
    };

    enum class Part { Bar, Start, End };

    struct tagHit
    {
        int range = -1;
        Part part = Part::Bar;
    };

    /// Asks for a number: (caption, prompt, current value) → the new value, or nothing when cancelled.
    using NumberInput = std::function<std::optional<int>(const QString&, const QString&, int)>;

    explicit CQMCFieldSelector(QWidget* parent = nullptr);

    /// A position that is negative or past the end appends.
    void AddRange(int position, int start, int end);
    std::vector<std::pair<int, int>> GetRanges() const;
    const std::vector<tagRange>& Ranges() const { return m_ranges; }
    void SetNumberInput(NumberInput input) { m_numberInput = std::move(input); }

    /// The last range first, as it is drawn on top.
    std::optional<tagHit> HitTest(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user changed a start or an end.
    void dataChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LayOutRanges();
    tagColor NextFreeColor() const;
    void EditBound(int range, Part part);

    std::vector<tagRange> m_ranges;
    NumberInput m_numberInput;
    std::optional<tagHit> m_pressed;
    QPoint m_pressPoint;
    bool m_dragging = false;
};
