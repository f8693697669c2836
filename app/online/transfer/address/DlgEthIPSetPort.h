#pragma once

#include <QDialog>

class IPlcLink;
class QLineEdit;

/// Reads and writes the network settings of the PLC on the program's own link. Writing leaves it open.
class CDlgEthIPSetPort : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgEthIPSetPort(IPlcLink& link, QWidget* parent = nullptr);

    void accept() override;

private:
    bool Connect();
    void ReadSettings();

    IPlcLink& m_link;
    QLineEdit* m_ipAddress;
    QLineEdit* m_subnetMask;
    QLineEdit* m_gateway;
    QLineEdit* m_port;
};
