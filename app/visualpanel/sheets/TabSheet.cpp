/*
 * Runs an object's property dialog: pages are added, exec appends the common ones and shows the
 * first, and accept checks and then saves them all. Changing tabs goes through SwitchToPage, which
 * lets the current page refuse to be left, so the tab bar's own events are filtered. Pages and
 * tabs share the same indices. While the dialog runs, a timer has the current page refresh its
 * controls.
 */
#include "app/visualpanel/sheets/TabSheet.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/ProfilePage.h"
#include "app/visualpanel/sheets/RelevancePage.h"
#include "app/visualpanel/sheets/SecurityPage.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int ControlRefreshMs = 150;

/// Whether another object of the panel moves or follows `object`.
bool IsReferredTo(const CControl& object)
{
    const CContainer* container = object.GetContainer();
    const CVisualPanelCtx* panel = container ? container->GetSettings() : nullptr;
    if (!panel)
        return false;
    for (const auto& other : panel->GetObjects()) {
        ObjectUsages usage;
        // The same test by which the relations page gathers its partners, so that page is offered
        // only when it has something to show.
        if (other->GetObjectID() != object.GetObjectID() && other->RefersTo(object.GetObjectID(), usage))
            return true;
    }
    return false;
}

} // namespace

CDlgTabPage::CDlgTabPage(CDlgTabSheet& sheet, const QString& caption) : m_sheet(sheet)
{
    // The page's window title holds its caption until AddPage uses it as the tab's text.
    setWindowTitle(caption);
}

void CDlgTabPage::OnSiblingChanged(int /*code*/, int /*value*/) {}

void CDlgTabPage::UpdateControls() {}

// Shows the message, then moves the focus to the field and selects its text for retyping. The
// result is false in every case, so a check can return it directly.
bool CDlgTabPage::Refuse(QWidget& field, const QString& message)
{
    CMessagePrompts(this, CMessagePrompts::Title::Window).ShowError(message);
    field.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
    else if (auto* elementField = qobject_cast<CDlgElementAddressCtrl*>(&field))
        elementField->GetEdit().selectAll();
    return false;
}

CDlgElementAddressCtrl* CDlgTabPage::CreateElementControl(const QString& objectName, bool withType, DataTypes allowed,
                                                          const QString& reference)
{
    // The services must carry a data centre, as the control is built on a reference to it.
    const CDataCenter* dataCenter = m_sheet.GetServices().dataCenter;
    Q_ASSERT_X(dataCenter, "CDlgTabPage", "an object sheet is made with its project");
    auto* control = new CDlgElementAddressCtrl(*dataCenter, withType);
    control->setObjectName(objectName);
    control->SetAllowedTypes(allowed);
    control->SetElementText(reference);
    return control;
}

CDlgTabSheet::CDlgTabSheet(CControl* object, QWidget* parent) : CDlgTabSheet(object, {}, parent) {}

CDlgTabSheet::CDlgTabSheet(CControl* object, tagSheetServices services, QWidget* parent)
    : QDialog(parent), m_object(object), m_services(std::move(services)), m_tabs(new QTabWidget),
      m_buttons(CreateOkCancel(*this)), m_idle(new QTimer(this))
{
    m_tabs->setObjectName("pages");
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    // Ties the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tab bar would switch on its own; every way it has goes through SwitchToPage instead.
    m_tabs->tabBar()->installEventFilter(this);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { Cycle(1); });
    // Qt reports Shift+Tab as Backtab, so both spellings are registered for going back.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { Cycle(-1); });

    m_idle->setInterval(ControlRefreshMs);
    connect(m_idle, &QTimer::timeout, this, [this] {
        // The index is -1 while the sheet has no pages.
        if (const int current = GetCurrentPage(); current >= 0)
            m_pages[current]->UpdateControls();
    });
}

CDlgTabSheet::~CDlgTabSheet() = default;

CDlgTabPage& CDlgTabSheet::AddPage(std::unique_ptr<CDlgTabPage> page)
{
    // The tab widget becomes the page's owner, and m_pages keeps a plain pointer. Both lists grow
    // together here, which is what lets one index serve for both.
    CDlgTabPage* added = page.release();
    m_tabs->addTab(added, added->windowTitle());
    m_pages.push_back(added);
    return *added;
}

int CDlgTabSheet::GetCurrentPage() const
{
    return m_tabs->currentIndex();
}

// The sender is left out, so a page does not react to its own announcement.
void CDlgTabSheet::NotifyPages(CDlgTabPage* sender, int code, int value)
{
    for (CDlgTabPage* page : m_pages) {
        if (page != sender)
            page->OnSiblingChanged(code, value);
    }
}

// Shows the page without asking the current one, then focuses the first enabled widget in it that
// the Tab key can reach.
void CDlgTabSheet::ShowPage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    m_tabs->setCurrentIndex(index);
    CDlgTabPage* page = m_pages[index];
    // The focus chain is a ring, so the walk ends on returning to the page or on leaving its
    // children.
    for (QWidget* next = page->nextInFocusChain(); next != page && page->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    page->setFocus(Qt::TabFocusReason);
}

// False means only that the current page refused. An index out of range or already current counts
// as success, so callers may pass the current index plus or minus one unchecked.
bool CDlgTabSheet::SwitchToPage(int index)
{
    const int current = GetCurrentPage();
    if (index < 0 || index >= GetPageCount() || index == current)
        return true;
    // A check alone: leaving a page saves nothing to the object.
    if (current >= 0 && !m_pages[current]->Validate(true))
        return false;
    ShowPage(index);
    return true;
}

void CDlgTabSheet::Cycle(int step)
{
    const int count = GetPageCount();
    if (count < 2)
        return;
    // Adding the count keeps the remainder from going negative: from page 0 of 3, a step of -1
    // gives (0 - 1 + 3) % 3 = 2.
    SwitchToPage((GetCurrentPage() + step + count) % count);
}

// The order here is the order of the tabs. The position page comes last, and accept saves the last
// page first.
std::vector<CDlgTabSheet::CommonPage> CDlgTabSheet::CommonPagesFor(const CControl& object)
{
    std::vector<CommonPage> pages;
    if (object.GetFlags() & (ControlFlag::HasEnableState | ControlFlag::OccupiesRect))
        pages.push_back(CommonPage::Security);
    if (IsReferredTo(object))
        pages.push_back(CommonPage::Relevance);
    pages.push_back(CommonPage::Profile);
    return pages;
}

void CDlgTabSheet::SetObjectCaption(const QString& kindName)
{
    QString name = m_object ? m_object->GetDefaultName() : QString();
    if (name.isEmpty())
        name = QStringLiteral("???");
    setWindowTitle(tr("%1 (%2) Properties").arg(name, kindName));
}

std::unique_ptr<CDlgTabPage> CDlgTabSheet::CreateCommonPage(CommonPage kind)
{
    if (!m_object)
        return nullptr;
    switch (kind) {
    case CommonPage::Security:
        return std::make_unique<CDlgControlSecurity>(*this, *m_object);
    case CommonPage::Relevance:
        return std::make_unique<CDlgControlRelevance>(*this, *m_object);
    case CommonPage::Profile:
        return std::make_unique<CDlgControlProfile>(*this, *m_object);
    }
    return nullptr;
}

void CDlgTabSheet::AppendCommonPages()
{
    // The flag keeps a second exec from adding the pages again.
    if (m_commonPagesAdded || !m_object)
        return;
    m_commonPagesAdded = true;
    for (const CommonPage kind : CommonPagesFor(*m_object)) {
        if (auto page = CreateCommonPage(kind))
            AddPage(std::move(page));
    }
}

int CDlgTabSheet::exec()
{
    // Done this late so that the common pages follow the ones added before exec.
    AppendCommonPages();
    // A single page keeps Ctrl+Tab for the dialog's own use.
    for (QShortcut* shortcut : findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        shortcut->setEnabled(GetPageCount() > 1);
    if (GetPageCount() > 0)
        ShowPage(0);
    // The refresh runs only while the dialog is open.
    m_idle->start();
    const int result = QDialog::exec();
    m_idle->stop();
    return result;
}

// Checks every page before saving any, so a bad value on the last page is found while the object
// is still untouched. A refusal in either pass keeps the sheet open.
void CDlgTabSheet::accept()
{
    const int count = GetPageCount();
    // A refusing page shows its message over itself, where the user will mend it.
    const auto passes = [this](int index, bool checkOnly) {
        // Set directly, since SwitchToPage would validate the page being left once more.
        m_tabs->setCurrentIndex(index);
        return m_pages[index]->Validate(checkOnly);
    };
    for (int index = 0; index < count; ++index) {
        if (!passes(index, true))
            return;
    }
    // The last page is saved first and the others follow in order: four pages go 3, 0, 1, 2. When
    // the common pages are there, the object's rectangle is thus set before the other pages save.
    std::vector<int> applyOrder;
    if (count > 0)
        applyOrder.push_back(count - 1);
    for (int index = 0; index + 1 < count; ++index)
        applyOrder.push_back(index);
    for (const int index : applyOrder) {
        if (!passes(index, false))
            return;
    }
    QDialog::accept();
}

bool CDlgTabSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs->tabBar() && HandleTabBarEvent(event))
        return true;
    return QDialog::eventFilter(watched, event);
}

// True means the event is used up and the tab bar does not see it; false leaves it to the bar.
bool CDlgTabSheet::HandleTabBarEvent(QEvent* event)
{
    QTabBar* bar = m_tabs->tabBar();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a quick pair, so it has to be caught as well.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = bar->tabAt(mouse->position().toPoint());
        // Other buttons, the empty part of the bar and the current tab involve no switch, so the
        // bar may handle them.
        if (mouse->button() != Qt::LeftButton || index < 0 || index == GetCurrentPage())
            return false;
        SwitchToPage(index);
        // Also when the page refused, as the bar would otherwise switch anyway.
        return true;
    }
    case QEvent::KeyPress: {
        // As the tab bar itself: Left goes to the tab before, which lies to the right in a right-to-left layout.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool mirrored = bar->isRightToLeft();
        const int current = GetCurrentPage();
        if (key == Qt::Key_Up || key == (mirrored ? Qt::Key_Right : Qt::Key_Left)) {
            // On the first tab this passes -1, which SwitchToPage ignores.
            SwitchToPage(current - 1);
            return true;
        }
        if (key == Qt::Key_Down || key == (mirrored ? Qt::Key_Left : Qt::Key_Right)) {
            SwitchToPage(current + 1);
            return true;
        }
        return false;
    }
    case QEvent::Shortcut: {
        // A caption's mnemonic, such as Alt+G for "&Grid".
        const QKeySequence keys = static_cast<QShortcutEvent*>(event)->key();
        for (int index = 0; index < bar->count(); ++index) {
            if (bar->isTabEnabled(index) && QKeySequence::mnemonic(bar->tabText(index)) == keys) {
                SwitchToPage(index);
                return true;
            }
        }
        // Used up even without a match, so that the bar cannot switch by itself.
        return true;
    }
    // The wheel would turn the tabs without asking the current page, so it does nothing here.
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
