/*
 * Keeps each row's number as item data, apart from the visible texts, and both sorting and
 * SelectedNumber go by it. Rows added after a call of Sort stay unsorted until the next one.
 */
#include "app/shell/units/SortListCtrl.h"

#include <QHeaderView>

namespace {

int NumberOf(const QTreeWidgetItem& row)
{
    return row.data(0, Qt::UserRole).toInt();
}

class CNumberedRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Compares numbers rather than texts, so 9 comes before 10, and a list whose first column
    // holds names is still ordered by number.
    bool operator<(const QTreeWidgetItem& other) const override { return NumberOf(*this) < NumberOf(other); }
};

} // namespace

CSortListCtrl::CSortListCtrl(const QString& objectName, const QStringList& headers)
{
    setObjectName(objectName);
    setHeaderLabels(headers);
    setRootIsDecorated(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column == 0)
            Sort();
    });
}

void CSortListCtrl::AddRow(int number, const QStringList& texts)
{
    (new CNumberedRow(this, texts))->setData(0, Qt::UserRole, number);
}

void CSortListCtrl::Sort()
{
    m_ascending = !m_ascending;
    sortItems(0, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

std::optional<int> CSortListCtrl::SelectedNumber() const
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    return rows.isEmpty() ? std::nullopt : std::optional(NumberOf(*rows.front()));
}
