#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

/// Asks for one password of up to eight characters.
class CDlgPassCode : public QDialog
{
    Q_OBJECT

public:
    /// The subject is what the password guards, as a title: "Download".
    explicit CDlgPassCode(const QString& subject, QWidget* parent = nullptr);

    /// Runs the dialog; nothing when the user cancels.
    static std::optional<QString> Ask(const QString& subject, QWidget* parent);

    QString GetPassword() const;

private:
    QLineEdit* m_password;
};
