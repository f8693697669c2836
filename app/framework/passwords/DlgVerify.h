#pragma once

#include <QDialog>

class QLineEdit;

/// The last check before a command that destroys what a PLC holds: the user retypes a random four-digit code.
class CDlgVerify : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgVerify(QWidget* parent = nullptr);

    void accept() override;

private:
    QString m_code;
    QLineEdit* m_typed;
};
