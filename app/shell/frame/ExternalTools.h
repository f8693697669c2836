#pragma once

#include <QCoreApplication>
#include <QProcess>

class CCommandTarget;
class IPrompts;

/// Starts the other programs of the Tools menu, or says which one is missing.
class CExternalTools
{
    Q_DECLARE_TR_FUNCTIONS(CExternalTools)

public:
    explicit CExternalTools(IPrompts& prompts) : m_prompts(prompts) {}
    ~CExternalTools();

    void RegisterCommands(CCommandTarget& frame);

private:
    void Start(const QString& program, const QString& whenMissing);
    void ShowOnScreenKeyboard();

    IPrompts& m_prompts;
    QProcess m_keyboard;
};
