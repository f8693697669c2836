#include "app/shell/help/HelpService.h"

#include "app/framework/SettingDefaults.h"
#include "app/services/Project.h"
#include "app/shell/exchange/DLGProgInOrOut.h"
#include "app/shell/help/HelpPages.h"
#include "app/shell/help/HelpWindow.h"
#include "app/shell/project/dialogs/DlgChooseBackupFile.h"
#include "app/shell/project/dialogs/DlgCrpyt.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "datamodel/core/ConfigPersist.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

namespace {

/// The pages of the frame's own contexts and dialogs, beside those that each feature files.
void AddFramePages(CFeatureHelp& pages)
{
    using enum HelpContext;
    pages.AddPages({
        {SettingsPage1, "settings-basic.md"},
        {SettingsPage2, "settings-retentive.md"},
        {SettingsPage3, "settings-timing.md"},
        {SettingsPage4, "settings-passwords.md"},
        {SettingsPage5, "settings-advanced.md"},
    });
    pages.AddPageOfDialogs<CProjectProperty, CDlgChooseBackupFile, CDlgCrpyt, CDLGProgInOrOut>("projects.md");
}

// Room for the contents beside a page whose title and tables still fit it, and no wider than lines read well.
constexpr int NarrowestHelp = 640;
constexpr int WidestHelp = 900;
constexpr int TallestHelp = 700;
/// A window wider than this share of the screen, such as the main window, has no side with room for the help.
constexpr double FillingShare = 0.75;

/// Where the help goes on the screen of the window that it helps with.
struct tagHelpRoom
{
    QRect screen;
    /// Between the help and the window it helps with, and to the screen's edge.
    int margin;
    int height;
    int top;

    explicit tagHelpRoom(const QScreen& shown)
        : screen(shown.availableGeometry()), margin(screen.width() / 40),
          height(std::min(TallestHelp, screen.height() * 5 / 6)), top(screen.top() + (screen.height() - height) / 3)
    {}
    int Right() const { return screen.left() + screen.width(); }
};

/// Beside a window that fills the screen: the half away from the button or field that asked, such as a form's Help,
/// or the right half.
void PlaceBesideFullWindow(QWidget& help, const QWidget* helped, const tagHelpRoom& room)
{
    const int width = std::min(WidestHelp, room.screen.width() / 2);
    const QWidget* asking = QApplication::focusWidget();
    const bool askedOnTheRight = helped && asking && asking->window() == helped &&
                                 asking->width() < room.screen.width() / 2 &&
                                 asking->mapToGlobal(asking->rect().center()).x() > room.screen.center().x();
    help.resize(width, room.height);
    help.move(askedOnTheRight ? room.screen.left() + room.margin : room.Right() - width - room.margin, room.top);
}

/// Side by side in the middle of the screen, the dialog moved over; a dialog too wide for that goes to the far edge
/// and is covered the least.
void PlaceSideBySide(QWidget& help, QWidget& dialog, int width, bool helpOnTheRight, const tagHelpRoom& room)
{
    const QRect beside = dialog.frameGeometry();
    const int apart = std::max(0, std::min(room.margin, room.screen.width() - beside.width() - width));
    const int first = room.screen.left() + std::max(0, (room.screen.width() - beside.width() - apart - width) / 2);
    const int dialogX = helpOnTheRight ? first : room.Right() - (first - room.screen.left()) - beside.width();
    dialog.move(dialogX, beside.top());
    help.move(helpOnTheRight ? std::min(dialogX + beside.width() + apart, room.Right() - width)
                             : std::max(dialogX - apart - width, room.screen.left()),
              room.top);
}

/// Beside the window that it helps with, on the side with more room, covering none of it where the screen allows.
/// A dialog with too little room on either side moves over, so that the two stand side by side. Other windows, such
/// as a floating pane that the user put where it is, are not moved, and the help then covers the least of them.
void PlaceHelpWindow(QWidget& help, QWidget* helped)
{
    const tagHelpRoom room(helped ? *helped->screen() : *QGuiApplication::primaryScreen());
    const QRect beside = helped ? helped->frameGeometry() : QRect();
    if (!helped || beside.width() > room.screen.width() * FillingShare) {
        PlaceBesideFullWindow(help, helped, room);
        return;
    }
    const int right = room.Right() - (beside.left() + beside.width());
    const int left = beside.left() - room.screen.left();
    const bool onTheRight = right >= left;
    const int roomBeside = std::max(left, right) - room.margin;
    // No narrower than its pages allow, which grows with the scale.
    const int narrowest = std::min(std::max(NarrowestHelp, help.minimumSizeHint().width()), room.screen.width());
    if (roomBeside >= narrowest) {
        const int width = std::min(roomBeside, std::max(WidestHelp, narrowest));
        help.resize(width, room.height);
        help.move(onTheRight ? beside.left() + beside.width() + room.margin : beside.left() - room.margin - width,
                  room.top);
        return;
    }
    help.resize(narrowest, room.height);
    if (auto* dialog = qobject_cast<QDialog*>(helped))
        PlaceSideBySide(help, *dialog, narrowest, onTheRight, room);
    else
        help.move(onTheRight ? room.Right() - narrowest : room.screen.left(), room.top);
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
        m_help.ShowWindow().ShowTopic(m_help.TopicOfDialog(*dialog->metaObject()));
        return true;
    }

private:
    CHelpService& m_help;
};

CHelpService::CHelpService(const IModuleContext& module, const std::vector<tagCommandInfo>& commands,
                           CFeatureHelp& pages)
    : m_module(module), m_commands(commands), m_pages(pages), m_dialogHelpKey(std::make_unique<CDialogHelpKey>(*this))
{
    AddFramePages(pages);
}

const char* CHelpService::TopicOf(HelpContext context) const
{
    const char* topic = m_pages.TopicOf(context);
    return topic ? topic : CHelpPages::ContentsTopic;
}

const char* CHelpService::TopicOfDialog(const QMetaObject& dialogClass) const
{
    const char* topic = m_pages.TopicOfDialog(dialogClass);
    return topic ? topic : CHelpPages::ContentsTopic;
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
    WinHelp(m_pages.ContextOf(activeKind).value_or(HelpContext::Contents));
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
