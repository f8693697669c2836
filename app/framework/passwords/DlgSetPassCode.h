#pragma once

#include <QDialog>

class CHDSetData;
class IProject;
class QLineEdit;
struct tagProjectSet;

enum class PasswordKind { Download = 0, Upload = 1, Monitor = 2, Project = 3, Protection = 4 };

/// Sets, changes or clears one of a project's passwords. Accepted means stored; marking the project as modified is
/// left to the caller.
class CDlgSetPassCode : public QDialog
{
    Q_OBJECT

public:
    /// The PLC's three passwords are kept in `passwordBlock`, which the caller saves with the other settings. The
    /// project password goes straight to `project`, the protection password to `hardware`.
    CDlgSetPassCode(tagProjectSet& passwordBlock, PasswordKind kind, IProject& project, CHDSetData& hardware,
                    QWidget* parent = nullptr);

    void accept() override;

private:
    QString Title(bool isSet) const;
    int MaxLength() const;
    QString& PlcPassword() const;
    QString StoredPassword() const;
    void Store(const QString& password);
    bool CheckEntries();
    bool Refuse(QLineEdit* field, const QString& message);

    tagProjectSet& m_block;
    PasswordKind m_kind;
    IProject& m_project;
    CHDSetData& m_hardware;
    QLineEdit* m_old;
    QLineEdit* m_new;
    QLineEdit* m_confirmation;
};
