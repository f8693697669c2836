#pragma once

#include <QDialog>

#include <set>

class CSortListCtrl;
class CXMLHDSetQueryer;
class QLineEdit;
struct tagServices;

/// Picks a free interrupt source, or a run of those that form a block.
class CDlgIntrSel : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NoInterrupt = -1;

    CDlgIntrSel(const tagServices& services, const QString& title, int first, int count, QWidget* parent = nullptr);

    /// Empty for a source that the series does not describe.
    static QString Description(const CXMLHDSetQueryer* hardware, int source);

    int GetFirst() const;
    int GetCount() const;

    void accept() override;

private:
    void FillLists(const tagServices& services);
    void ShowRun(int first, int count);
    QString Fault() const;

    CSortListCtrl* m_freeList;
    CSortListCtrl* m_usedList;
    QLineEdit* m_first;
    QLineEdit* m_count;
    std::set<int> m_used;
};
