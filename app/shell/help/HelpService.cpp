#include "app/shell/help/HelpService.h"

#include "app/framework/SettingDefaults.h"
#include "app/services/Project.h"
#include "app/shell/help/HelpWindow.h"
#include "datamodel/core/ConfigPersist.h"

namespace {

const char* TopicOf(HelpContext context)
{
    using enum HelpContext;
    static const std::map<HelpContext, const char*> topics = {
        {SettingsPage1, "settings-basic.md"},
        {SettingsPage2, "settings-retentive.md"},
        {SettingsPage3, "settings-timing.md"},
        {SettingsPage4, "settings-passwords.md"},
        {SettingsPage5, "settings-advanced.md"},
        {LadderComment, "ladder-comments.md"},
        {LadderLines, "ladder-lines.md"},
        {InstructionEntry, "entering-instructions.md"},
        {LadderEditor, "ladder.md"},
        {ILEditor, "instruction-list.md"},
        {SFCEditor, "sfc.md"},
        {CrossReference, "cross-references.md"},
        {ElementUse, "element-use.md"},
        {DataBlock, "data-block.md"},
        {MonitorTable, "monitor-table.md"},
        {PIDWizard, "pid-wizard.md"},
        {PulseWizard, "pulse-wizard.md"},
        {TemperaturePIDWizard, "temperature-pid-wizard.md"},
        {GlobalVariables, "variables.md"},
        {MainModuleForm, "hardware.md"},
        {IOModuleForm, "io-module.md"},
    };
    return topics.contains(context) ? topics.at(context) : "contents.md";
}

} // namespace

CHelpService::CHelpService(const IModuleContext& module, const std::vector<tagCommandInfo>& commands)
    : m_module(module), m_commands(commands)
{}

CHelpService::~CHelpService()
{
    delete m_window.data();
}

void CHelpService::WinHelp(HelpContext context)
{
    ShowWindow().ShowTopic(TopicOf(context));
}

void CHelpService::OnHelp(ViewKind activeKind)
{
    static const std::map<ViewKind, HelpContext> tables = {
        {ViewKind::GlobalVariables, HelpContext::GlobalVariables},
        {ViewKind::CrossReference, HelpContext::CrossReference},
        {ViewKind::ElementUse, HelpContext::ElementUse},
        {ViewKind::ElementMonitor, HelpContext::MonitorTable},
    };
    WinHelp(tables.contains(activeKind) ? tables.at(activeKind) : HelpContext::Contents);
}

void CHelpService::ShowInstructionHelp(const QString& instruction)
{
    ShowHelpKeyword(BaseInstruction(instruction, m_module.GetInsQueryer()));
}

void CHelpService::ShowHelpKeyword(const QString& keyword)
{
    ShowWindow().ShowKeyword(keyword);
}

QString CHelpService::BaseInstruction(const QString& name, const CXMLInsQueryer* instructions)
{
    const bool wide = name.startsWith('D');
    const bool pulse = name.endsWith('P');
    QStringList candidates;
    if (wide && pulse)
        candidates << name.sliced(1).chopped(1);
    if (wide)
        candidates << name.sliced(1);
    else if (pulse)
        candidates << name.chopped(1);

    for (const QString& candidate : candidates) {
        if (instructions && instructions->GetInsTypeByName(candidate))
            return candidate;
    }
    return name;
}

CHelpWindow& CHelpService::ShowWindow()
{
    // A modal dialog blocks every window but its own children.
    QWidget* owner = QApplication::activeModalWidget();
    if (m_window && m_window->parentWidget() != owner)
        delete m_window.data();
    if (!m_window)
        m_window = new CHelpWindow([this] { return Instructions(); }, m_commands, owner);
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return *m_window;
}

const CXMLInsQueryer* CHelpService::Instructions()
{
    if (const CXMLInsQueryer* instructions = m_module.GetInsQueryer())
        return instructions;
    if (!m_defaultInstructions)
        m_defaultInstructions = g_CreateModuleQueryer(CConfigPersist::ReadText(Setting::DefaultModel)).Instructions;
    return m_defaultInstructions.get();
}
