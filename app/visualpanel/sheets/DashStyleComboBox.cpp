#include "app/visualpanel/sheets/DashStyleComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

constexpr std::pair<DashStyle, const char*> Styles[] = {
    {DashStyle::Solid, " "},         {DashStyle::Dash, "-------"},       {DashStyle::Dot, "......."},
    {DashStyle::DashDot, "_._._._"}, {DashStyle::DashDotDot, "_.._.._"},
};

/// The number of the style and a sample line.
void DrawStyle(QPainter& painter, QRect rect, DashStyle style, tagColor color, const QFont& font)
{
    const QString number = QString(" %1 : ").arg(static_cast<int>(style), 2, 10, QChar('0'));
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, number);
    const QRect frame = rect.adjusted(painter.fontMetrics().horizontalAdvance(number), 1, -2, -1);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    QPen pen(color.ToQColor(), 1);
    pen.setStyle(CDashStyleComboBox::PenStyleOf(style));
    painter.setPen(pen);
    const int middle = frame.center().y();
    painter.drawLine(frame.left() + 2, middle, frame.right() - 2, middle);
}

class CDashDelegate : public QStyledItemDelegate
{
public:
    CDashDelegate(CDashStyleComboBox& combo) : QStyledItemDelegate(&combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        DrawStyle(*painter, option.rect, static_cast<DashStyle>(index.data(Qt::UserRole).toInt()),
                  m_combo.GetLineColor(), option.font);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), CDashStyleComboBox::ItemHeight};
    }

private:
    CDashStyleComboBox& m_combo;
};

} // namespace

CDashStyleComboBox::CDashStyleComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new CDashDelegate(*this));
    setMinimumContentsLength(14);
}

void CDashStyleComboBox::FillStyles(bool solidOnly)
{
    clear();
    for (const auto& [style, text] : Styles) {
        addItem(QString::fromLatin1(text), static_cast<int>(style));
        if (solidOnly)
            break;
    }
    const int selected = findData(static_cast<int>(m_current));
    setCurrentIndex(selected < 0 ? 0 : selected);
}

void CDashStyleComboBox::SetLineColor(tagColor color)
{
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    update();
    if (view())
        view()->viewport()->update();
}

DashStyle CDashStyleComboBox::GetStyle()
{
    m_current = currentIndex() < 0 ? DashStyle::Solid : static_cast<DashStyle>(currentData().toInt());
    return m_current;
}

void CDashStyleComboBox::SetStyle(DashStyle style)
{
    m_current = style;
    const int selected = findData(static_cast<int>(style));
    setCurrentIndex(selected < 0 ? 0 : selected);
}

Qt::PenStyle CDashStyleComboBox::PenStyleOf(DashStyle style)
{
    switch (style) {
    case DashStyle::Dash:
        return Qt::DashLine;
    case DashStyle::Dot:
        return Qt::DotLine;
    case DashStyle::DashDot:
        return Qt::DashDotLine;
    case DashStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

void CDashStyleComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setPen(palette().color(QPalette::Text));
    DrawStyle(painter, field, static_cast<DashStyle>(currentData().toInt()), m_lineColor, font());
}
