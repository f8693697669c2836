#pragma once

#include <QTreeWidget>

/// A list whose rows each carry a number. A click on the first column's header sorts by it, up and down in turn.
class CSortListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    CSortListCtrl(const QString& objectName, const QStringList& headers);

    void AddRow(int number, const QStringList& texts);
    /// Ascending the first time.
    void Sort();
    std::optional<int> SelectedNumber() const;

private:
    bool m_ascending = false;
};
