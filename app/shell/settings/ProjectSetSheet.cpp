/*
 * Stacks five pages over one shared context and lets the user move among them with a bar of
 * buttons. A change of page first has the old page check and store its fields in OnKillActive,
 * then the new one prepare itself in OnSetActive; the stack turns only if both agree. OK asks the
 * active page alone, because a page left earlier has already stored its fields.
 */
#include "app/shell/settings/ProjectSetSheet.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Services.h"
#include "app/services/commands/CommandTable.h"
#include "app/shell/settings/ProBaseSet.h"
#include "app/shell/settings/ProLost.h"
#include "app/shell/settings/ProSafe.h"
#include "app/shell/settings/ProSeniorSet.h"
#include "app/shell/settings/ProTimeSet.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int BarWidth = 100;
constexpr QSize PageIconSize{32, 32};

struct tagPageInfo
{
    const char* caption;
    const char* icon;
    HelpContext help;
};

// The index ties everything together: this order must match the order in which the constructor
// adds the pages, and it also gives the button ids and the help contexts.
constexpr std::array<tagPageInfo, CProjectSetSheet::PageCount> Pages{{
    {QT_TRANSLATE_NOOP("CProjectSetSheet", "Basic"), "document-properties", HelpContext::SettingsPage1},
    {QT_TRANSLATE_NOOP("CProjectSetSheet", "Retentive Ranges"), "document-save", HelpContext::SettingsPage2},
    {QT_TRANSLATE_NOOP("CProjectSetSheet", "Timing"), "chronometer", HelpContext::SettingsPage3},
    {QT_TRANSLATE_NOOP("CProjectSetSheet", "Passwords"), "document-encrypt", HelpContext::SettingsPage4},
    {QT_TRANSLATE_NOOP("CProjectSetSheet", "Advanced"), "configure", HelpContext::SettingsPage5},
}};

} // namespace

// startPage must be from 0 to PageCount - 1, since Page uses the widget at that index without a
// check. The pages keep a reference to m_context, so it is set up before they are created.
CProjectSetSheet::CProjectSetSheet(tagProjectSetEdit& work, const tagServices& services, CProjectSession& session,
                                   int startPage, QWidget* parent)
    : QDialog(parent), m_context{work, services, session}, m_pageButtons(new QButtonGroup(this)),
      m_pages(new QStackedWidget)
{
    m_pages->addWidget(new CProBaseSet(m_context));
    m_pages->addWidget(new CProLost(m_context));
    m_pages->addWidget(new CProTimeSet(m_context));
    m_pages->addWidget(new CProSafe(m_context));
    m_pages->addWidget(new CProSeniorSet(m_context));

    QDialogButtonBox* buttons = CreateOkCancel(*this);
    buttons->addButton(QDialogButtonBox::Help);
    // Set once for the life of the dialog; accept asks for the state again.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(services.state.IsIdle());
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CProjectSetSheet::ShowHelp);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, &CProjectSetSheet::ShowHelp);

    auto* body = new QHBoxLayout;
    body->addWidget(CreatePageBar());
    body->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    // OnSetActive must run here as well, because some pages fill or enable their fields only
    // there. Its result is not needed: at opening the series is still the one the pages were built
    // with, so none of them refuses.
    Page(startPage).OnSetActive();
    m_pages->setCurrentIndex(startPage);
    ShowActivePage();
}

QString CProjectSetSheet::PageCaption(int page)
{
    return tr(Pages.at(page).caption);
}

QIcon CProjectSetSheet::PageIcon(int page)
{
    return NamedIcon(Pages.at(page).icon);
}

QWidget* CProjectSetSheet::CreatePageBar()
{
    auto* bar = new QFrame;
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setBackgroundRole(QPalette::Base);
    bar->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    for (int page = 0; page < PageCount; ++page) {
        auto* button = new QToolButton;
        button->setObjectName(QString("page%1").arg(page));
        button->setText(PageCaption(page));
        button->setIcon(PageIcon(page));
        button->setIconSize(PageIconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // BarWidth is only a minimum. A longer caption, as a translation may bring, widens its
        // button instead of being cut off.
        button->setMinimumWidth(std::max(BarWidth, button->sizeHint().width()));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // The page index becomes the button's id, which idClicked hands to SetActivePage.
        m_pageButtons->addButton(button, page);
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &CProjectSetSheet::SetActivePage);
    return bar;
}

CProjectSetPage& CProjectSetSheet::Page(int page) const
{
    // The cast relies on the constructor adding nothing but CProjectSetPage objects to the stack.
    return *static_cast<CProjectSetPage*>(m_pages->widget(page));
}

int CProjectSetSheet::GetActivePage() const
{
    return m_pages->currentIndex();
}

void CProjectSetSheet::SetActivePage(int page)
{
    // The order matters: the new page may depend on what the old one stores, as the ranges do on
    // the series. If the new page refuses, the old one stays in view with its values already
    // stored. A click on the active page checks nothing.
    if (page != GetActivePage() && Page(GetActivePage()).OnKillActive() && Page(page).OnSetActive())
        m_pages->setCurrentIndex(page);
    // Needed after a refusal too: the click has already checked the other button, and this gives
    // the mark back to the page still shown.
    ShowActivePage();
}

void CProjectSetSheet::ShowActivePage()
{
    m_pageButtons->button(GetActivePage())->setChecked(true);
    setWindowTitle(QString("%1 - [%2]").arg(tr("PLC Settings"), PageCaption(GetActivePage())));
}

void CProjectSetSheet::ShowHelp() const
{
    m_context.services.help.WinHelp(Pages.at(GetActivePage()).help);
}

void CProjectSetSheet::accept()
{
    // When the page refuses, the dialog stays open and the user can correct the field.
    if (m_context.services.state.IsIdle() && Page(GetActivePage()).OnKillActive())
        QDialog::accept();
}
