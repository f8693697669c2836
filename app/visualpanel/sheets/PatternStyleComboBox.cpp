#include "app/visualpanel/sheets/PatternStyleComboBox.h"

#include "app/framework/geometry/PanelDrawing.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

void DrawPattern(QPainter& painter, QRect rect, int pattern, tagColor fore, tagColor back, const QFont& font)
{
    const QString number = QString(" %1 : ").arg(pattern, 2, 10, QChar('0'));
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, number);
    const QRect sample = rect.adjusted(painter.fontMetrics().horizontalAdvance(number), 1, -2, -1);
    painter.setPen(Qt::black);
    painter.setBrush(g_fCreatePatternBrush(pattern, fore, back));
    painter.drawRect(sample.adjusted(0, 0, -1, -1));
}

class CPatternDelegate : public QStyledItemDelegate
{
public:
    CPatternDelegate(CPatternStyleComboBox& combo) : QStyledItemDelegate(&combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        DrawPattern(*painter, option.rect, index.data(Qt::UserRole).toInt(), m_combo.GetForeColor(),
                    m_combo.GetBackColor(), option.font);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), CPatternStyleComboBox::ItemHeight};
    }

private:
    CPatternStyleComboBox& m_combo;
};

} // namespace

CPatternStyleComboBox::CPatternStyleComboBox(QWidget* parent) : QComboBox(parent)
{
    setObjectName("pattern");
    setItemDelegate(new CPatternDelegate(*this));
    setMinimumContentsLength(12);
}

void CPatternStyleComboBox::FillPatterns()
{
    clear();
    for (int pattern = 0; pattern < PatternCount; ++pattern)
        addItem(QString::number(pattern), pattern);
    setCurrentIndex(m_pattern);
}

void CPatternStyleComboBox::SetPattern(int pattern)
{
    m_pattern = pattern >= 0 && pattern < PatternCount ? pattern : 0;
    if (count() > 0)
        setCurrentIndex(findData(m_pattern));
}

int CPatternStyleComboBox::GetPattern()
{
    m_pattern = currentIndex() < 0 ? 0 : currentData().toInt();
    return m_pattern;
}

void CPatternStyleComboBox::SetForeColor(tagColor color)
{
    if (std::exchange(m_foreColor, color) != color)
        Repaint();
}

void CPatternStyleComboBox::SetBackColor(tagColor color)
{
    if (std::exchange(m_backColor, color) != color)
        Repaint();
}

void CPatternStyleComboBox::Repaint()
{
    update();
    view()->viewport()->update();
}

void CPatternStyleComboBox::paintEvent(QPaintEvent* /*event*/)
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
    DrawPattern(painter, field, currentData().toInt(), m_foreColor, m_backColor, font());
}
