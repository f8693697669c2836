/*
 * Draws the rows of the open list and the closed box with the same DrawItem, so that they look
 * alike. The delegate and paintEvent each prepare the background and the text pen, then pass on
 * the number stored as the item's data. A derived class adds only the sample, through DrawSample.
 */
#include "app/visualpanel/sheets/SampleComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

class CSampleDelegate : public QStyledItemDelegate
{
public:
    // Being the combo box's child, the delegate does not outlive the box it refers to.
    explicit CSampleDelegate(CSampleComboBox& combo) : QStyledItemDelegate(&combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        // DrawItem writes the number with whatever pen it finds, so the colour has to be set
        // first.
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        m_combo.DrawItem(*painter, option.rect, index.data(Qt::UserRole).toInt(), option.font);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), CSampleComboBox::ItemHeight};
    }

private:
    CSampleComboBox& m_combo;
};

} // namespace

CSampleComboBox::CSampleComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new CSampleDelegate(*this));
    setMinimumContentsLength(14);
}

void CSampleComboBox::DrawItem(QPainter& painter, QRect rect, int value, const QFont& font) const
{
    const QString number = QString(" %1 : ").arg(value, 2, 10, QChar('0'));
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, number);
    // The frame starts where the number's text ends. In a row 22 high it is 20 high, which leaves
    // 18 for the sample.
    const QRect frame = rect.adjusted(painter.fontMetrics().horizontalAdvance(number), 1, -2, -1);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    DrawSample(painter, frame.adjusted(1, 1, -1, -1), value);
}

void CSampleComboBox::RepaintSamples()
{
    update();
    // The list's view is a widget of its own, which updating the box does not reach.
    view()->viewport()->update();
}

void CSampleComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With nothing selected there is no number to draw, and the box stays empty.
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setPen(palette().color(QPalette::Text));
    DrawItem(painter, field, currentData().toInt(), font());
}
