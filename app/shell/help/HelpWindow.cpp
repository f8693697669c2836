/*
 * Shows a contents list and a searchable index beside a browser, and ties them together by URL.
 * Each list entry carries the URL of its page; selecting it sets the browser's source, and the
 * browser then asks its loadResource for the Markdown, read from a file or generated for an
 * instruction. In the other direction, a change of source marks the page's row in the contents.
 * The index depends on the instruction set in use, so it is rebuilt whenever it may be looked at
 * and not when the window is made.
 */
#include "app/shell/help/HelpWindow.h"

#include "app/services/commands/CommandTable.h"
#include "app/shell/help/HelpPages.h"
#include "catalogue/XMLInsQueryer.h"
#include "platform/Program.h"

#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolBar>

namespace {

constexpr char InstructionScheme[] = "instruction";
constexpr int PageMargin = 16;
constexpr int HeadingGap = 14;
constexpr int CellPadding = 4;
constexpr int PageAreaWidth = 660;
constexpr int WindowHeight = 600;
constexpr int NavigationWidth = 240;
// Room for the vertical scroll bar, which a page with a picture mostly needs.
constexpr int PictureAllowance = 24;

// The name is set as a path and not parsed as part of a URL, so a character such as "?" stays in
// it and path() gives the same name back.
QUrl InstructionUrl(const QString& name)
{
    QUrl url;
    url.setScheme(InstructionScheme);
    url.setPath(name);
    return url;
}

QUrl TopicUrl(const QString& fileName)
{
    // The leading slash gives the page a folder, against which its relative links resolve: from
    // "help:/contents.md", a link to "projects.md" leads to "help:/projects.md".
    return QUrl("help:/" + fileName);
}

// The list owns the new item. FollowSelection() reads the URL back from the same role.
void AddEntry(QListWidget& list, const QString& text, const QUrl& page)
{
    (new QListWidgetItem(text, &list))->setData(Qt::UserRole, page);
}

void AddTopics(QListWidget& list)
{
    // Loads every page just for its heading. The rows follow the order of Topics(), on which the
    // marking of the current page relies.
    for (const QString& topic : CHelpPages::Topics())
        AddEntry(list, CHelpPages::TitleOf(CHelpPages::Topic(topic)), TopicUrl(topic));
}

void AddKeywords(QListWidget& list)
{
    for (const auto& [keyword, topic] : CHelpPages::Keywords())
        AddEntry(list, keyword, TopicUrl(topic));
}

class CHelpBrowser : public QTextBrowser
{
public:
    CHelpBrowser(CHelpWindow::InstructionSource instructions, const std::vector<tagCommandInfo>& commands)
        : m_instructions(std::move(instructions)), m_commands(commands)
    {
        // A new source brings a newly parsed document without the spacing, so it is applied again
        // after each change.
        connect(this, &QTextBrowser::sourceChanged, this, [this] { SpaceOut(); });
    }

    // The browser calls this for the page and for each picture in it. Any scheme but the
    // instruction one is looked up by file name alone, and without an instruction set the page is
    // empty.
    QVariant loadResource(int type, const QUrl& url) override
    {
        if (type == QTextDocument::ImageResource)
            return Picture(url);
        if (url.scheme() != InstructionScheme)
            return CHelpPages::Topic(url.fileName(), m_commands);
        const CXMLInsQueryer* instructions = m_instructions();
        return instructions ? CHelpPages::Instruction(url.path(), *instructions) : QString();
    }

private:
    /// A picture of docs/, which a page names from its own folder, narrowed to the page's width.
    QImage Picture(const QUrl& url) const
    {
        // The colon turns the URL's path into a resource path: "help:/images/a.png" is read from
        // ":/images/a.png".
        QImage picture(':' + url.path());
        // A viewport of 660 leaves 660 - 32 - 24 = 604 for the picture. Narrower pictures keep
        // their size.
        const int width = viewport()->width() - 2 * PageMargin - PictureAllowance;
        if (picture.isNull() || picture.width() <= width)
            return picture;
        const qreal ratio = devicePixelRatioF();
        // Scales to device pixels and then records the ratio, so the picture stays sharp on a
        // scaled screen: at a ratio of 1.5, a width of 604 becomes 906 pixels that are still laid
        // out as 604.
        picture = picture.scaledToWidth(qRound(width * ratio), Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
        return picture;
    }

    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override
    {
        // Ignores the type passed in. An instruction's URL has no file extension from which the
        // browser could recognise Markdown.
        QTextBrowser::doSetSource(url, QTextDocument::MarkdownResource);
    }

    // Markdown comes without any room round the page, its headings and the texts in its tables.
    void SpaceOut()
    {
        document()->setDocumentMargin(PageMargin);
        for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                QTextTableFormat format = table->format();
                format.setCellPadding(CellPadding);
                table->setFormat(format);
            }
        }
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            // Level 0 is any block that is not a heading.
            if (format.headingLevel() == 0)
                continue;
            format.setTopMargin(HeadingGap);
            format.setBottomMargin(HeadingGap / 2);
            // Replaces the whole block format, which is why the changes are made on a copy of the
            // old one: the heading level and the rest survive.
            QTextCursor(block).setBlockFormat(format);
        }
    }

    CHelpWindow::InstructionSource m_instructions;
    // Only a reference is kept, so the commands must outlive the window.
    const std::vector<tagCommandInfo>& m_commands;
};

} // namespace

// The browser is given a copy of m_instructions, so that member has to be declared before m_page:
// members are initialised in the order of their declaration.
CHelpWindow::CHelpWindow(InstructionSource instructions, const std::vector<tagCommandInfo>& commands, QWidget* parent)
    : QWidget(parent, Qt::Window), m_instructions(std::move(instructions)), m_navigation(new QTabWidget),
      m_contents(new QListWidget), m_keyword(new QLineEdit), m_index(new QListWidget),
      m_page(new CHelpBrowser(m_instructions, commands))
{
    setObjectName("helpWindow");
    setWindowTitle(tr("%1 Help").arg(ProductName));
    // An open help window does not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_contents->setObjectName("helpContents");
    // A long title takes a second line rather than hiding its end.
    m_contents->setWordWrap(true);
    m_contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contents->setResizeMode(QListView::Adjust);
    AddTopics(*m_contents);
    FollowSelection(*m_contents);
    m_navigation->addTab(m_contents, tr("&Contents"));
    m_navigation->addTab(CreateIndex(), tr("&Index"));
    // Connected only after both tabs are added, because adding the first one already changes the
    // current tab and would fill the index during construction.
    connect(m_navigation, &QTabWidget::currentChanged, this, &CHelpWindow::FillIndex);
    // Whoever turns to the index is about to type what they look for.
    m_navigation->widget(1)->setFocusProxy(m_keyword);
    connect(m_navigation, &QTabWidget::currentChanged, m_keyword, [this] {
        if (m_navigation->currentIndex() == 1)
            m_keyword->setFocus();
    });

    auto* splitter = new QSplitter;
    splitter->addWidget(m_navigation);
    splitter->addWidget(CreatePageArea());
    // When the window grows, the page takes the extra width and the lists keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({NavigationWidth, PageAreaWidth});
    (new QVBoxLayout(this))->addWidget(splitter);
    resize(NavigationWidth + PageAreaWidth, WindowHeight);
}

QWidget* CHelpWindow::CreateIndex()
{
    m_keyword->setObjectName("helpKeyword");
    m_keyword->setPlaceholderText(tr("Instruction or topic"));
    m_keyword->setClearButtonEnabled(true);
    m_index->setObjectName("helpIndex");
    FollowSelection(*m_index);
    connect(m_keyword, &QLineEdit::textChanged, this, &CHelpWindow::FilterIndex);
    // Typing only filters the rows; Enter opens the entry whose whole text matches.
    connect(m_keyword, &QLineEdit::returnPressed, this, [this] { ShowKeyword(m_keyword->text()); });

    auto* index = new QWidget;
    auto* column = new QVBoxLayout(index);
    column->setContentsMargins(2, 4, 2, 2);
    column->addWidget(m_keyword);
    column->addWidget(m_index);
    return index;
}

QWidget* CHelpWindow::CreatePageArea()
{
    m_page->setObjectName("helpPage");
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize({16, 16});
    QAction* back = bar->addAction(NamedIcon("go-previous"), tr("Back"), m_page, &QTextBrowser::backward);
    QAction* forward = bar->addAction(NamedIcon("go-next"), tr("Forward"), m_page, &QTextBrowser::forward);
    // The signals below report changes only, so the state before any page has been visited is set
    // by hand.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_page, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_page, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) {
        // Without this, marking the row would count as a selection and set the source again, from
        // within the change of source and without any anchor that the link had.
        const QSignalBlocker quiet(m_contents);
        // An instruction page is not among the topics, so indexOf gives -1 and the contents show
        // no current row.
        m_contents->setCurrentRow(static_cast<int>(CHelpPages::Topics().indexOf(page.fileName())));
    });

    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(m_page);
    return area;
}

void CHelpWindow::FollowSelection(QListWidget& list)
{
    connect(&list, &QListWidget::itemSelectionChanged, this, [this, &list] {
        // Clearing a list leaves nothing selected; the page then stays as it is.
        if (const QListWidgetItem* entry = list.selectedItems().value(0))
            m_page->setSource(entry->data(Qt::UserRole).toUrl());
    });
}

// Starts from nothing each time, since another project may bring other instructions. Without an
// instruction set, only topics and keywords are listed. The filter runs last because new rows
// start out visible.
void CHelpWindow::FillIndex()
{
    m_index->clear();
    AddTopics(*m_index);
    AddKeywords(*m_index);
    if (const CXMLInsQueryer* instructions = m_instructions()) {
        for (const QString& name : instructions->GetAllILCommand())
            AddEntry(*m_index, name, InstructionUrl(name));
    }
    m_index->sortItems();
    FilterIndex(m_keyword->text());
}

void CHelpWindow::FilterIndex(const QString& text)
{
    // Rows are hidden and not removed, so a shorter text brings them back. An empty text is
    // contained in every entry and shows them all.
    for (int row = 0; row < m_index->count(); ++row)
        m_index->setRowHidden(row, !m_index->item(row)->text().contains(text.trimmed(), Qt::CaseInsensitive));
}

void CHelpWindow::ShowTopic(const QString& fileName)
{
    m_navigation->setCurrentWidget(m_contents);
    // Setting the source also marks the row in the contents, through sourceChanged.
    m_page->setSource(TopicUrl(fileName));
}

void CHelpWindow::ShowKeyword(const QString& keyword)
{
    m_keyword->setText(keyword);
    m_navigation->setCurrentIndex(1);
    // Changing the tab fills the index only if another tab was in front, so it is filled here in
    // any case before the search. The entries are then new, and asking for the same keyword twice
    // selects it anew.
    FillIndex();
    // Matches the whole text regardless of case: "mov" finds MOV but not DMOV. Without a match the
    // current page stays, and only a window that has shown nothing yet falls back to the contents
    // page.
    if (QListWidgetItem* entry = m_index->findItems(keyword.trimmed(), Qt::MatchFixedString).value(0))
        m_index->setCurrentItem(entry);
    else if (m_page->source().isEmpty())
        m_page->setSource(TopicUrl(CHelpPages::Topics().first()));
}

// A plain window, unlike a dialog, does not close on Escape by itself. Keys that a child widget
// has used do not arrive here.
void CHelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}
