#pragma once

#include <QDialog>

class QLineEdit;

/// Asks for the password of a protected project or unit, and is accepted only with that very password.
class CDlgCrpyt : public QDialog
{
    Q_OBJECT

public:
    CDlgCrpyt(const QString& itemName, const QString& password, QWidget* parent = nullptr);

    void accept() override;

private:
    QString m_password;
    QLineEdit* m_entry;
};
