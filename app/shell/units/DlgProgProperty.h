#pragma once

#include "app/shell/project/UnitService.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
struct tagServices;

/// Asks for the name, author, description, password and interrupt of a program, and checks them against the project.
/// The caller applies them.
class CDlgProgProperty : public QDialog
{
    Q_OBJECT

public:
    /// A unit that is yet to be made has no caption. Without a title the window has the unit's caption.
    CDlgProgProperty(const tagServices& services, const tagFileProp& unit, bool editable, const QString& title,
                     QWidget* parent = nullptr);

    tagUnitProperties GetProperties() const;
    /// How many routines the user wants, from the interrupt number on.
    int GetCount() const { return m_count; }

    void accept() override;

private:
    bool IsInterrupt() const { return m_unit.ProgType == ProgType::Interrupt; }
    QFormLayout* CreateForm();
    void AddInterruptRow(QFormLayout& form);
    void ShowUnit();
    void ShowInterrupt();
    void ChooseInterrupt();
    bool CheckName();
    bool CheckPassword();
    bool Refuse(QLineEdit& field, const QString& message);

    const tagServices& m_services;
    const tagFileProp m_unit;
    const bool m_editable;
    int m_first;
    int m_count = 1;

    QLineEdit* m_name;
    QLineEdit* m_author;
    QLineEdit* m_interrupt = nullptr;
    QPlainTextEdit* m_description;
    QCheckBox* m_protected;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
};
