#pragma once

#include "app/framework/documents/EditorView.h"
#include "app/framework/documents/FeatureHelp.h"
#include "app/services/Help.h"
#include "app/services/commands/CommandTable.h"
#include "catalogue/Almanac.h"

#include <QPointer>

class CHelpWindow;
class IModuleContext;
class QObject;

/// Opens the help window at a context, a keyword or an instruction.
class CHelpService : public IHelp
{
public:
    /// Its pages name the commands as their rows have them. It files the frame's own pages beside those that the
    /// features file, which they may do after it is made.
    CHelpService(const IModuleContext& module, const std::vector<tagCommandInfo>& commands, CFeatureHelp& pages);
    ~CHelpService() override;

    void WinHelp(HelpContext context) override;
    void ShowInstructionHelp(const QString& instruction) override;
    void ShowHelpKeyword(const QString& keyword) override;

    /// The page of the active window or pane, else the contents.
    void OnHelp(ViewKind activeKind);

    /// The name without the "D" of a 32-bit form and the "P" of a pulse form, where that is an instruction too.
    static QString BaseInstruction(const QString& name, const CXMLInsQueryer* instructions);

    /// The page of a context; the contents where none was filed.
    const char* TopicOf(HelpContext context) const;
    /// The page for a dialog, by its class or the nearest of its bases that has one; the contents where none has.
    const char* TopicOfDialog(const QMetaObject& dialogClass) const;

private:
    class CDialogHelpKey;

    CHelpWindow& ShowWindow();
    const CXMLInsQueryer* Instructions();

    const IModuleContext& m_module;
    const std::vector<tagCommandInfo>& m_commands;
    /// The features' pages and the frame's own, such as the project settings' and the project dialogs'.
    const CFeatureHelp& m_pages;
    /// Those of the default series, for the index while no project is open.
    QueryerPtr<CXMLInsQueryer> m_defaultInstructions;
    QPointer<CHelpWindow> m_window;
    std::unique_ptr<QObject> m_dialogHelpKey;
};
