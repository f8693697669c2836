/*
 * Fills a table with one row per curve of a chart and reads back which rows are ticked. The
 * constructor asks the caller's predicate once per curve for the initial tick; from then on the
 * check boxes themselves hold the choice. Row numbers double as curve indexes, so rows must keep
 * the order of the chart's curve list.
 */
#include "app/chart/CurveChoiceGrid.h"

#include "datamodel/core/chart/MonitChartData.h"

#include <QHeaderView>

namespace {

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(alignment);
    return cell;
}

// Setting a check state makes the box appear, but without ItemIsUserCheckable a click doesn't
// change it. The Visible column uses this to show a state read-only.
QTableWidgetItem* CheckCell(bool checked, bool editable)
{
    auto* cell = Cell({}, Qt::AlignCenter);
    if (editable)
        cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return cell;
}

} // namespace

CCurveChoiceGrid::CCurveChoiceGrid(const CMonitChartData& chart, const std::function<bool(const COscilloAxisY&)>& taken,
                                   QWidget* parent)
    : QTableWidget(parent)
{
    setObjectName("curveGrid");
    // One translated string names all columns, and its parts set the column count. A translation
    // must keep the five tabs, or the headers no longer match the six values of Column.
    const QStringList headers = tr("Take\tTitle\tElement\tData Type\tVisible\tPoints").split(u'\t');
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto& curves = chart.GetCurves();
    setRowCount(int(curves.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const COscilloAxisY& curve = *curves[row];
        // The table takes ownership of each item passed to setItem.
        setItem(row, Take, CheckCell(taken(curve), true));
        setItem(row, Title, Cell(curve.name));
        setItem(row, Element, Cell(curve.elementName));
        setItem(row, Type, Cell(DataTypeName(curve.dataType)));
        setItem(row, Visible, CheckCell(curve.visible, false));
        setItem(row, Points, Cell(QString::number(curve.GetDataLength()), Qt::AlignRight | Qt::AlignVCenter));
    }
    resizeColumnsToContents();
    horizontalHeader()->setSectionResizeMode(Title, QHeaderView::Stretch);
    setMinimumWidth(560);
    if (rowCount() > 0)
        setCurrentCell(0, Take);
}

std::vector<int> CCurveChoiceGrid::TakenCurves() const
{
    std::vector<int> taken;
    for (int row = 0; row < rowCount(); ++row) {
        // The constructor puts an item into this column for every row, so item() doesn't return
        // null here as long as rows aren't added later.
        if (item(row, Take)->checkState() == Qt::Checked)
            taken.push_back(row);
    }
    return taken;
}
