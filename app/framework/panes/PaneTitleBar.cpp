/*
 * Builds the caption of a pane and turns clicks, double clicks and the position menu into calls on
 * that pane. No state of the pane is kept here: which buttons show, which menu entries are ticked
 * and what title is painted are read from the pane when needed. Buttons are refreshed by the
 * pane's signals and whenever the caption is shown. Floating, docking and closing first end
 * auto-hide through SetAutoHide(false).
 */
#include "app/framework/panes/PaneTitleBar.h"

#include "app/framework/panes/QLDockablePane.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>

namespace {
constexpr int TitleIndent = 6;
constexpr int MinimumTitleWidth = 30;
} // namespace

CPaneTitleBar::CPaneTitleBar(CQLDockablePane& pane, QWidget* parent) : QWidget(parent), m_pane(pane)
{
    auto* row = new QHBoxLayout(this);
    // The left margin of 6 + 30 = 36 pixels keeps the first button from covering the title's
    // minimum width.
    row->setContentsMargins(TitleIndent + MinimumTitleWidth, 2, 2, 2);
    row->setSpacing(0);
    row->addStretch();

    using Kind = CMaximizeCaptionButton::Kind;
    // The lambda reads m_menuButton when the button is pressed, by which time AddButton has
    // returned and the member is set.
    m_menuButton = AddButton(Kind::Menu, "positionButton", [this] {
        ShowPositionMenu(m_menuButton->mapToGlobal(m_menuButton->rect().bottomLeft()));
    });
    m_autoHideButton =
        AddButton(Kind::AutoHide, "autoHideButton", [this] { m_pane.SetAutoHide(!m_pane.IsAutoHidden()); });
    m_floatingButtons = {AddButton(Kind::AlwaysOnTop, "alwaysOnTopButton", [this] { m_pane.ToggleAlwaysOnTop(); }),
                         AddButton(Kind::Minimize, "minimizeButton", [this] { m_pane.Minimize(); }),
                         AddButton(Kind::Maximize, "maximizeButton", [this] { m_pane.ToggleMaximized(); })};
    m_closeButton = AddButton(Kind::Close, "closeButton", [this] { ClosePane(); });

    connect(&pane, &QDockWidget::topLevelChanged, this, &CPaneTitleBar::SetCaptionButtons);
    connect(&pane, &QDockWidget::featuresChanged, this, &CPaneTitleBar::SetCaptionButtons);
    connect(&pane, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    SetCaptionButtons();
}

QWidget* CPaneTitleBar::AddButton(CMaximizeCaptionButton::Kind kind, const QString& name,
                                  const std::function<void()>& press)
{
    auto* button = new CMaximizeCaptionButton(kind, m_pane, this);
    button->setObjectName(name);
    connect(button, &QToolButton::clicked, this, press);
    layout()->addWidget(button);
    return button;
}

bool CPaneTitleBar::IsInMainWindow() const
{
    // Comparing top-level windows tells a docked pane from one that floats, alone or in a group of
    // tabs, though its main window is still found through the parents.
    return m_pane.MainWindow() && m_pane.window() == m_pane.MainWindow()->window();
}

void CPaneTitleBar::SetCaptionButtons()
{
    m_autoHideButton->setVisible(IsInMainWindow());
    for (QWidget* button : std::as_const(m_floatingButtons))
        button->setVisible(m_pane.isFloating());
    m_closeButton->setVisible(m_pane.features().testFlag(QDockWidget::DockWidgetClosable));
}

void CPaneTitleBar::Place(bool floating)
{
    // The content must be back in the dock before the dock is moved; for a pane that is not
    // auto-hidden the call does nothing.
    m_pane.SetAutoHide(false);
    m_pane.setFloating(floating);
}

void CPaneTitleBar::ClosePane()
{
    m_pane.SetAutoHide(false);
    m_pane.close();
}

void CPaneTitleBar::ShowPositionMenu(QPoint globalPosition)
{
    // The popup call below returns at once, so the menu cannot live on the stack and deletes
    // itself when it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto addPlace = [&](const QString& text, bool current, bool possible, const std::function<void()>& choose) {
        QAction* action = menu->addAction(text, this, choose);
        action->setCheckable(true);
        action->setChecked(current);
        action->setEnabled(possible);
    };
    addPlace(tr("&Floating"), m_pane.isFloating(), m_pane.features().testFlag(QDockWidget::DockWidgetFloatable),
             [this] { Place(true); });
    addPlace(tr("&Docked"), !m_pane.isFloating() && !m_pane.IsAutoHidden(), true, [this] { Place(false); });
    if (m_pane.IsTabbedDocumentAllowed())
        addPlace(tr("&Tabbed Document"), false, true, [this] { emit m_pane.tabbedDocumentRequested(); });
    addPlace(tr("&Auto Hide"), m_pane.IsAutoHidden(), IsInMainWindow(),
             [this] { m_pane.SetAutoHide(!m_pane.IsAutoHidden()); });
    if (!m_closeButton->isHidden())
        menu->addAction(tr("&Close"), this, &CPaneTitleBar::ClosePane);
    menu->popup(globalPosition);
}

void CPaneTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(108));
    const QRect titleRect(TitleIndent, 0, m_menuButton->x() - TitleIndent, height());
    painter.drawText(titleRect, Qt::AlignVCenter,
                     fontMetrics().elidedText(m_pane.windowTitle(), Qt::ElideRight, titleRect.width()));
}

void CPaneTitleBar::showEvent(QShowEvent*)
{
    SetCaptionButtons();
}

void CPaneTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pane.features().testFlag(QDockWidget::DockWidgetFloatable))
        return;
    // Tab neighbours must be looked up before Place takes the pane out of their group. A lone
    // docked pane just floats; one from a group of tabs floats and is then maximised; a floating
    // one stays floating and switches between maximised and restored.
    const bool tabbed = m_pane.MainWindow() && !m_pane.MainWindow()->tabifiedDockWidgets(&m_pane).isEmpty();
    const bool maximize = m_pane.isFloating() || tabbed;
    Place(true);
    if (maximize)
        m_pane.ToggleMaximized();
}

void CPaneTitleBar::contextMenuEvent(QContextMenuEvent* event)
{
    ShowPositionMenu(event->globalPos());
}
