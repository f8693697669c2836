#pragma once

#include <QDialog>

/// Tells an element's Modbus address, and the element at an address, as the user types.
class CFieldProbeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CFieldProbeDlg(QWidget* parent = nullptr);

private:
    QWidget* CreateAddressGroup();
    QWidget* CreateElementGroup();
    QWidget* CreateHelpGroup();
};
