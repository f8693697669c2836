#include "app/shell/help/HelpService.h"

#include "app/framework/SettingDefaults.h"
#include "app/services/Project.h"
#include "app/shell/help/HelpWindow.h"
#include "datamodel/core/ConfigPersist.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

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
        {CanCardForm, "can-board.md"},
        {CanRs232BoardForm, "can-board.md"},
        {AnalogInputForm, "analog-input.md"},
        {AnalogOutputForm, "analog-output.md"},
        {MonitorChart, "monitor-chart.md"},
        {VisualPanel, "visual-panel.md"},
        {HardwareConfiguration, "hardware.md"},
        {BuiltInChannelsForm, "built-in-channels.md"},
        {CounterForm, "counter.md"},
        {PulseOutputBoardForm, "pulse-boards.md"},
        {PulseGeneratorForm, "pulse-boards.md"},
        {LoopControlForm, "loop-control.md"},
        {EthernetForm, "ethernet.md"},
        {SerialBoardForm, "serial-boards.md"},
    };
    return topics.contains(context) ? topics.at(context) : "contents.md";
}

/// Beside the window that it helps with, on the side with more room, covering none of it where the screen allows.
/// A dialog with too little room on either side moves over, so that the two stand side by side; a dialog too wide for
/// that moves to the far edge and is covered as little as the screen allows. Other windows are not moved. Beside a
/// window that fills the screen, such as the main window, it takes the half away from the control that asked, or the
/// right half.
void PlaceHelpWindow(QWidget& help, QWidget* helped)
{
    // Room for the contents beside a page whose title and tables still fit it.
    constexpr int NarrowestHelp = 640;
    constexpr int WidestHelp = 900;
    const QScreen* screen = helped ? helped->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const int margin = available.width() / 40;
    const int height = std::min(700, available.height() * 5 / 6);
    const int top = available.top() + (available.height() - height) / 3;
    const int screenRight = available.left() + available.width();
    const QRect beside = helped ? helped->frameGeometry() : QRect();
    if (!helped || beside.width() > available.width() * 3 / 4) {
        const int width = std::min(WidestHelp, available.width() / 2);
        // A button or field in the right half, such as a form's Help, stays in sight.
        const QWidget* asking = QApplication::focusWidget();
        const bool askedOnTheRight = asking && asking->window() == helped && asking->width() < available.width() / 2 &&
                                     asking->mapToGlobal(asking->rect().center()).x() > available.center().x();
        help.resize(width, height);
        help.move(askedOnTheRight ? available.left() + margin : screenRight - width - margin, top);
        return;
    }
    const int right = screenRight - (beside.left() + beside.width());
    const int left = beside.left() - available.left();
    const bool onTheRight = right >= left;
    // No narrower than its pages allow, which grows with the scale.
    const int narrowest = std::min(std::max(NarrowestHelp, help.minimumSizeHint().width()), available.width());
    if (std::max(left, right) - margin >= narrowest) {
        const int width = std::clamp(std::max(left, right) - margin, narrowest, std::max(WidestHelp, narrowest));
        help.resize(width, height);
        help.move(onTheRight ? beside.left() + beside.width() + margin : beside.left() - margin - width, top);
        return;
    }
    help.resize(narrowest, height);
    // A window of the user's own arranging, such as a floating pane, stays where it is.
    if (!qobject_cast<QDialog*>(helped)) {
        help.move(onTheRight ? screenRight - narrowest : available.left(), top);
        return;
    }
    // Side by side in the middle of the screen; a dialog too wide for that goes to the far edge, covered the least.
    const int apart = std::max(0, std::min(margin, available.width() - beside.width() - narrowest));
    const int first = available.left() + std::max(0, (available.width() - beside.width() - apart - narrowest) / 2);
    const int dialogX = onTheRight ? first : screenRight - (first - available.left()) - beside.width();
    helped->move(dialogX, beside.top());
    help.move(onTheRight ? std::min(dialogX + beside.width() + apart, screenRight - narrowest)
                         : std::max(dialogX - apart - narrowest, available.left()),
              top);
}

} // namespace

/// F1 in a dialog that has no help of its own shows the page of its subject.
class CHelpService::CDialogHelpKey : public QObject
{
public:
    explicit CDialogHelpKey(CHelpService& help) : m_help(help) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key that no widget of the dialog has taken reaches the dialog last.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        const auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || qobject_cast<const QMessageBox*>(dialog) ||
            dialog->property("answersHelpKey").toBool())
            return false;
        m_help.ShowWindow().ShowTopic(TopicOfDialog(*dialog->metaObject()));
        return true;
    }

private:
    CHelpService& m_help;
};

CHelpService::CHelpService(const IModuleContext& module, const std::vector<tagCommandInfo>& commands)
    : m_module(module), m_commands(commands), m_dialogHelpKey(std::make_unique<CDialogHelpKey>(*this))
{}

const char* CHelpService::TopicOfDialog(const QMetaObject& dialogClass)
{
    static const std::map<QString, const char*> topics = {
        {"CProjectProperty", "projects.md"},
        {"CDlgChooseBackupFile", "projects.md"},
        {"CDlgCrpyt", "projects.md"},
        {"CDlgDownload", "transfer.md"},
        {"CDlgUpload", "transfer.md"},
        {"CDlgProgress", "transfer.md"},
        {"CDlgProPortSetting", "transfer.md"},
        {"CDLGProgInOrOut", "projects.md"},
        {"CDlgMonitChartAxisPropertiesX", "chart-dialogs.md"},
        {"CDlgMonitChartAxisPropertiesY", "chart-dialogs.md"},
        {"CDlgMonitChartExport", "chart-dialogs.md"},
        {"CDlgMonitChartImport", "chart-dialogs.md"},
        {"CDlgMonitChartTimeDescription", "chart-dialogs.md"},
        {"CDlgMonitChartWriteElementValue", "chart-dialogs.md"},
        {"CDlgOscDataImportFromPLC", "chart-dialogs.md"},
        {"CDlgTabSheet", "panel-sheets.md"},
        {"CDlgObjectStyleBar", "visual-panel.md"},
        {"CDlgVisualPanelWriteElementValue", "visual-panel.md"},
        {"CDlgImageManagerNT", "image-manager.md"},
        {"CDlgImageInfoNT", "image-manager.md"},
        {"CDlgImageStateID", "image-manager.md"},
        {"CDlgChangeLibraryName", "image-manager.md"},
        {"CDlgLCControl", "loop-control.md"},
        {"CQL2VHSOConfigDlg", "hardware.md"},
        {"CFreedomSet", "hardware.md"},
        {"CModbusSet", "hardware.md"},
        {"CVODuruSet", "hardware.md"},
        {"CDlgCanVODuruSet", "can-board.md"},
        {"CDlgETHVODuruSet", "ethernet.md"},
        {"CDlgETHModbusSet", "ethernet.md"},
    };
    // A dialog of a family, such as an object's property sheet, shares the page of the family.
    for (const QMetaObject* kind = &dialogClass; kind; kind = kind->superClass()) {
        if (const auto found = topics.find(kind->className()); found != topics.end())
            return found->second;
    }
    return "contents.md";
}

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
        {ViewKind::Hardware, HelpContext::HardwareConfiguration},
        {ViewKind::MonitorChart, HelpContext::MonitorChart},
        {ViewKind::VisualPanel, HelpContext::VisualPanel},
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
    if (!m_window) {
        m_window = new CHelpWindow([this] { return Instructions(); }, m_commands, owner);
        PlaceHelpWindow(*m_window, owner ? owner : QApplication::activeWindow());
    }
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
