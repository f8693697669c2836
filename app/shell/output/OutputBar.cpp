/*
 * Shows the messages of the error centre in tabs, one list for each page added. The constructor
 * registers the pane with the centre, which reports new messages and cleared pages through the
 * IMessageSink overrides; the destructor withdraws the registration. A line holds only the text
 * and the key of its message. On a double click, JumpToSource fetches the whole message by that
 * key and has the editor go to its place.
 */
#include "app/shell/output/OutputBar.h"

#include "app/services/Services.h"
#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/CommandTable.h"
#include "app/shell/output/OutputWnd.h"

#include <QScopedValueRollback>
#include <QTabWidget>

namespace {

// Finds the place a message points to, or nothing if it names no unit or has no usable position
// for its kind.
std::optional<tagUnitPosition> SourceOf(const tagErrMsg& message)
{
    if (message.UnitName.isEmpty())
        return {};
    if (message.Kind == PositionKind::Ladder && message.Cell.Row >= 0 && message.Cell.Column >= 0)
        return tagUnitPosition{message.Cell, {}};
    if (message.Kind == PositionKind::SfcCell || message.Kind == PositionKind::SfcLadder)
        return tagUnitPosition{message.Cell, message.ChartCell};
    if (message.Kind == PositionKind::Text && message.Line >= 0)
        return tagUnitPosition{{message.Line, -1}, {}};
    return {};
}

} // namespace

COutputBar::COutputBar(const tagServices& services, QWidget* parent)
    : CQLDockablePane(tr("Output"), parent), m_services(services), m_tabs(new QTabWidget)
{
    setObjectName("outputPane");
    setWindowIcon(NamedIcon("view-list-text"));
    m_tabs->setObjectName("outputTabs");
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    AddPage(MessagePage::Compile, tr("Compile"));
    AddPage(MessagePage::Communication, tr("Communication"));
    AddPage(MessagePage::Conversion, tr("Conversion"));
    AddPage(MessagePage::Search, tr("Search Results"));
    setWidget(m_tabs);

    // The messages have no help, and that of the editor behind them would mislead.
    AddCommand(
        Command::ContextHelp, [] {}, [] { return false; });
    // Comes last, so that the lists exist before the centre can report to them.
    CErrorCenter::SetOutputWindow(this);
}

COutputBar::~COutputBar()
{
    CErrorCenter::SetOutputWindow(nullptr);
}

void COutputBar::AddPage(MessagePage page, const QString& label)
{
    auto* list = new COutputWnd(page);
    m_lists[page] = list;
    m_tabs->addTab(list, label);
    // Lines on the communication page lead to no source.
    if (page != MessagePage::Communication)
        connect(list, &QListWidget::doubleClicked, this, [this, list] { JumpToSource(*list); });
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](QPoint position) {
        list->setFocus();
        // The position counts from the viewport of the list, not from its frame, so the viewport
        // has to map it.
        m_services.commands.ShowMenu(*list, list->viewport()->mapToGlobal(position), {Command::ClearOutput});
    });
}

void COutputBar::ShowOutputPane(bool show)
{
    if (show == IsPaneShowing())
        return;
    setVisible(show);
    if (show)
        raise();
}

void COutputBar::OnMessageFiled(const tagErrMsg& message)
{
    ShowOutputPane(true);
    // Goes back to its former value on every way out, the early return included.
    const QScopedValueRollback adding(m_adding, true);
    const auto list = m_lists.find(message.Page);
    // A message without a text or with a negative key opens the pane but gets no line.
    if (list == m_lists.end() || message.Text.isEmpty() || message.Key < 0)
        return;
    list->second->AddLine(message.Key, message.Text);
    m_tabs->setCurrentWidget(list->second);
}

void COutputBar::OnPageCleared(MessagePage page)
{
    if (const auto list = m_lists.find(page); list != m_lists.end())
        list->second->Empty();
}

void COutputBar::ShowMessageBox(const tagErrMsg& message)
{
    m_services.prompts.Warn(message.Text);
}

void COutputBar::JumpToSource(const COutputWnd& list)
{
    tagErrMsg message;
    if (CErrorCenter::GetMessageA(list.CurrentKey(), list.GetPage(), message)) {
        if (const std::optional<tagUnitPosition> position = SourceOf(message))
            m_services.windows.GotoPosition(message.UnitName, *position);
    }
    // Sent even if the message has no source, so the keyboard leaves the list either way.
    emit sourceVisited();
}
