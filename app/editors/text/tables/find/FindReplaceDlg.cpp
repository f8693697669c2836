/*
 * Holds the request behind both find pages and emits a copy of it with findRequested. LoadSettings
 * fills it, a page shows its texts on activation, and SendRequest reads the page back, stores the
 * values and emits. LoadSettings has to run before the first ShowPage, which fills the page from
 * the request. The sheet's place is stored when it is hidden and restored when it is shown again.
 */
#include "app/editors/text/tables/find/FindReplaceDlg.h"

#include "app/editors/text/tables/find/FindPages.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/dialogs/KeptOnScreen.h"
#include "app/services/commands/CommandRouter.h"
#include "datamodel/core/ConfigPersist.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr char FindWhatKey[] = "FindWhat";
constexpr char ReplaceWithKey[] = "ReplaceWith";
constexpr char MatchCaseKey[] = "bMatchCase";
constexpr char WholeWordKey[] = "bWholeWord";

} // namespace

CFindReplaceDlg::CFindReplaceDlg(CCommandRouter& commands, QWidget* parent)
    : CFindSheet(parent), m_commands(commands), m_pages(new QTabWidget), m_replacePage(new CReplacePage)
{
    setObjectName("findSheet");
    setProperty("answersHelpKey", true);
    setWindowTitle(tr("Find and Replace"));
    m_pages->setObjectName("pages");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pages);

    // ShowPage casts FindPage to a tab index, so the order of these calls has to follow its
    // values.
    AddPage(new CFindPage, tr("Find"));
    AddPage(m_replacePage, tr("Replace"));
    // Connected last, because adding the first tab already raises currentChanged, before any
    // settings are loaded.
    connect(m_pages, &QTabWidget::currentChanged, this, &CFindReplaceDlg::ActivateCurrentPage);
}

CFindReplaceDlg::~CFindReplaceDlg()
{
    // The tabs are destroyed after this class's part is gone, and their removal must not call
    // ActivateCurrentPage then.
    m_pages->disconnect(this);
    // Once this destructor has ended, hiding no longer reaches this class's hideEvent, so an open
    // sheet stores its place now.
    if (isVisible())
        StorePosition();
}

void CFindReplaceDlg::AddPage(CSearchPage* page, const QString& caption)
{
    m_pages->addTab(page, caption);
    connect(page, &CSearchPage::requested, this, &CFindReplaceDlg::SendRequest);
    connect(page, &CSearchPage::cancelled, this, &QDialog::reject);
}

void CFindReplaceDlg::LoadSettings()
{
    CConfigPersist::ReadValue(FindWhatKey, m_request.findWhat);
    CConfigPersist::ReadValue(ReplaceWithKey, m_request.replaceWith);
    CConfigPersist::ReadValue(MatchCaseKey, m_request.matchCase);
    CConfigPersist::ReadValue(WholeWordKey, m_request.wholeWord);
}

void CFindReplaceDlg::ShowPage(FindPage page)
{
    m_pages->setCurrentIndex(static_cast<int>(page));
    // The first tab is current from the start, so selecting it raises no signal and it is
    // activated here.
    if (!m_activePage)
        ActivateCurrentPage();
    if (!isVisible())
        RestorePosition();
    show();
    raise();
    activateWindow();
    m_activePage->FocusFindText();
}

void CFindReplaceDlg::EnableReplace(bool enabled)
{
    m_replacePage->EnableReplace(enabled);
}

void CFindReplaceDlg::ActivateCurrentPage()
{
    // Carries the typed text over to the page that comes up.
    if (m_activePage)
        m_request.findWhat = m_activePage->GetFindWhat();
    m_activePage = static_cast<CSearchPage*>(m_pages->currentWidget());
    m_activePage->Activate(m_request);
}

void CFindReplaceDlg::SendRequest(FindAction action, bool searchDown)
{
    m_activePage->ReadControls(m_request);
    m_request.action = action;
    m_request.searchDown = searchDown;

    CConfigPersist::WriteValue(FindWhatKey, m_request.findWhat);
    CConfigPersist::WriteValue(MatchCaseKey, m_request.matchCase);
    CConfigPersist::WriteValue(WholeWordKey, m_request.wholeWord);
    if (action != FindAction::FindNext)
        CConfigPersist::WriteValue(ReplaceWithKey, m_request.replaceWith);

    // Copied before the flag is cleared, so the first search after a hide still goes out as new.
    // Clearing before the emit lets a slot that hides the sheet set it again.
    const tagFindRequest request = m_request;
    if (action != FindAction::ReplaceAll)
        m_request.newSearch = false;
    emit findRequested(request);
}

void CFindReplaceDlg::RestorePosition()
{
    QPoint stored(Setting::NoPosition, Setting::NoPosition);
    CConfigPersist::ReadValue(Setting::FindDialogX, stored.rx());
    CConfigPersist::ReadValue(Setting::FindDialogY, stored.ry());
    if (stored.x() == Setting::NoPosition || stored.y() == Setting::NoPosition)
        return;

    // A sheet not yet shown has no final size, and the limits below need it.
    adjustSize();
    // Null when the stored point is on no present screen; the sheet's own screen then serves.
    const QScreen* holder = QGuiApplication::screenAt(stored);
    const QRect area = (holder ? holder : screen())->availableGeometry();
    // Nor does it start before the screen: one larger than the screen keeps its title bar in reach.
    move(std::max(area.x(), KeptOnScreen(stored.x(), frameSize().width(), area.x() + area.width())),
         std::max(area.y(), KeptOnScreen(stored.y(), frameSize().height(), area.y() + area.height())));
}

void CFindReplaceDlg::StorePosition() const
{
    // x() and y() include the frame, as move() expects.
    CConfigPersist::WriteValue(Setting::FindDialogX, x());
    CConfigPersist::WriteValue(Setting::FindDialogY, y());
}

void CFindReplaceDlg::hideEvent(QHideEvent* event)
{
    m_request.newSearch = true;
    StorePosition();
    CFindSheet::hideEvent(event);
}

void CFindReplaceDlg::keyPressEvent(QKeyEvent* event)
{
    // Other keys go on to the dialog, where Enter and Escape work.
    if (event->key() == Qt::Key_F1)
        m_commands.Execute(Command::ContextHelp);
    else
        CFindSheet::keyPressEvent(event);
}
