#pragma once

#include <QComboBox>

/// A list whose items show their number, " 03 : ", and a drawn sample of what they stand for, in the list and in the
/// closed box alike. The items' data is the number.
class CSampleComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int ItemHeight = 22;

    explicit CSampleComboBox(QWidget* parent = nullptr);

    /// Draws the number and the sample of item `value` into `rect`; the painter's pen holds the text colour.
    void DrawItem(QPainter& painter, QRect rect, int value, const QFont& font) const;

protected:
    /// Draws the sample inside its black frame.
    virtual void DrawSample(QPainter& painter, QRect inside, int value) const = 0;
    /// Repaints the box and the open list, after a change of the samples' colours.
    void RepaintSamples();

    void paintEvent(QPaintEvent* event) override;
};
