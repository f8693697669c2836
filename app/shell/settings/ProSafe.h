#pragma once

#include "app/framework/passwords/DlgSetPassCode.h"
#include "app/shell/settings/ProjectSetPage.h"

class QGroupBox;
class QPushButton;

/// The passwords, and the binding of the program to one PLC. Under a protection password that has not been entered
/// they can only be looked at.
class CProSafe : public CProjectSetPage
{
    Q_OBJECT

public:
    explicit CProSafe(tagSheetContext& context);

    bool OnKillActive() override;

private:
    QGroupBox* CreatePasswords();
    QGroupBox* CreateOptions();
    QPushButton* CreatePasswordButton(PasswordKind kind, const QString& objectName, const QString* plcPassword);

    QCheckBox* m_bound = nullptr;
    QLineEdit* m_bindingCode = nullptr;
    bool m_locked;
};
