#pragma once

#include "app/shell/plc/PlcContext.h"

#include <QCoreApplication>

#include <map>

/// Gets a protected PLC to let us in, and checks that it holds our program. Access is granted only when the PLC says
/// so; every refusal has been shown. A password that a PLC accepted is remembered until the program ends.
class CPlcAccess
{
    Q_DECLARE_TR_FUNCTIONS(CPlcAccess)

public:
    explicit CPlcAccess(const tagPlcContext& context) : m_context(context) {}

    /// The download password of the image that is being downloaded, which is tried before the user is asked.
    void SetPLCPassword(const QString& password) { m_imagePassword = password; }

    /// By the command that checks it.
    std::optional<QString> GetRememberedPassword(PlcCommand check) const;
    void RememberPassword(PlcCommand check, const QString& password) { m_remembered[check] = password; }
    void ForgetRememberedPasswords() { m_remembered.clear(); }

    bool VerifyPLCPassword();
    bool VerifyMonitorPassword();
    /// Whether the PLC holds the project's last compiled program.
    bool VerifyProgram() const;

private:
    struct tagAccess
    {
        PlcCommand check;
        /// What the password guards.
        QString subject;
        /// How the output pane calls the check.
        QString operation;
    };

    /// Nothing when the PLC wants a password.
    std::optional<bool> TryWithoutPassword(const tagAccess& access) const;
    bool AskPassword(const tagAccess& access);
    QString Remembered(const tagAccess& access) const;
    std::optional<quint16> CompiledCheckValue() const;

    const tagPlcContext& m_context;
    QString m_imagePassword;
    std::map<PlcCommand, QString> m_remembered;
};
