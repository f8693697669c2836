/*
 * Keeps one list row for each curve of a chart, with row numbers equal to positions in
 * GetCurves(). Refresh pulls the data into the rows with signals blocked, so a redraw is not
 * reported as a choice, while the user's choices and SelectCurve go out as curveSelected.
 * SetChartData stores a bare pointer, so it must be given another one, or null, before the data
 * goes away.
 */
#include "app/chart/CurveListBar.h"

#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/chart/MonitChartData.h"

#include <QPainter>
#include <QSignalBlocker>

namespace {

// Holds the colour and visibility that the row's icon was last drawn with, for Refresh to compare.
constexpr int SwatchRole = Qt::UserRole + 1;

QIcon Swatch(tagColor color, bool visible)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.setBrush(visible ? QBrush(color.ToQColor()) : QBrush(color.ToQColor(), Qt::BDiagPattern));
    // A pen of one pixel makes drawRect cover one pixel more than the given size, so 13 fills the
    // pixmap of 14.
    painter.drawRect(0, 0, 13, 13);
    return pixmap;
}

} // namespace

CCurveListBar::CCurveListBar(QWidget* parent) : QListWidget(parent)
{
    setObjectName("curveList");
    setSpacing(2);
    // Row -1 means that no row is current, and is not passed on.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit curveSelected(row);
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit curveActivated(row(item)); });
}

void CCurveListBar::SetChartData(CMonitChartData* data)
{
    m_data = data;
    Refresh();
}

void CCurveListBar::SetHorizontal(bool horizontal)
{
    if (std::exchange(m_horizontal, horizontal) == horizontal)
        return;
    setFlow(horizontal ? QListView::LeftToRight : QListView::TopToBottom);
    setWrapping(horizontal);
    updateGeometry();
}

QString CCurveListBar::RowText(const COscilloAxisY& curve) const
{
    QString text = tr("%1 (%2)").arg(curve.name, curve.elementName);
    if (const tagChartPoint* last = curve.GetReverseDataPtr())
        text += QStringLiteral("  ") + FormatLooksBestNumber(curve.decimals, last->value);
    return text;
}

void CCurveListBar::Refresh()
{
    const QSignalBlocker quiet(this);
    const int count = m_data ? static_cast<int>(m_data->GetCurves().size()) : 0;
    // takeItem hands the item over to the caller, hence the delete. With 5 rows and 3 curves, rows
    // 4 and 3 go.
    while (this->count() > count)
        delete takeItem(this->count() - 1);
    while (this->count() < count)
        addItem(new QListWidgetItem);
    int current = -1;
    for (int row = 0; row < count; ++row) {
        const COscilloAxisY& curve = *m_data->GetCurves()[row];
        QListWidgetItem& line = *item(row);
        // This runs on every sample: only what changed is set, since each change lays the list out again.
        const QString text = RowText(curve);
        if (line.text() != text)
            line.setText(text);
        const QVariant look = QVariant::fromValue(qMakePair(curve.color.value, curve.visible));
        if (line.data(SwatchRole) != look) {
            line.setData(SwatchRole, look);
            line.setIcon(Swatch(curve.color, curve.visible));
        }
        const QString tip = tr("%1: %2, %3").arg(curve.name, curve.elementName, DataTypeName(curve.dataType));
        if (line.toolTip() != tip)
            line.setToolTip(tip);
        if (curve.active)
            current = row;
    }
    // Without an active curve, current is still -1 and the selection is cleared; with several, the
    // last one wins.
    if (currentRow() != current)
        setCurrentRow(current);
}

void CCurveListBar::SelectCurve(int index)
{
    setCurrentRow(index);
}

QSize CCurveListBar::sizeHint() const
{
    const int line = fontMetrics().height() + 6;
    return m_horizontal ? QSize(156, 2 * line + 6) : QSize(fontMetrics().horizontalAdvance(u'M') * 16, 60);
}
