/*
 * Lists the messages of one page, a line for each text added, and keeps the key with the line so
 * that a selected line leads back to its message.
 */
#include "app/shell/output/OutputWnd.h"

#include "datamodel/core/ErrorCenter.h"

namespace {

constexpr int FontPoints = 9;
constexpr double LineSpacing = 1.3;
constexpr int TextMargin = 24;

} // namespace

COutputWnd::COutputWnd(MessagePage page, QWidget* parent) : QListWidget(parent), m_page(page)
{
    setObjectName(QString("outputPage%1").arg(static_cast<int>(page)));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setHorizontalScrollMode(ScrollPerPixel);
    QFont listFont = font();
    listFont.setPointSize(FontPoints);
    setFont(listFont);

    m_selectTimer.setSingleShot(true);
    m_selectTimer.callOnTimeout(this, [this] { setCurrentRow(m_newestLine); });
    AddCommand(Command::ClearOutput, [this] { Empty(); });
}

void COutputWnd::AddLine(int key, const QString& text)
{
    // A row is one line high, so line breaks become spaces.
    const QString oneLine = QString(text).replace('\n', ' ');
    // A font of 12 pixels gives 15, from 15.6, unless the font's own height is larger.
    const int height = std::max(static_cast<int>(fontInfo().pixelSize() * LineSpacing), fontMetrics().height());
    auto* item = new QListWidgetItem(oneLine);
    item->setSizeHint({fontMetrics().horizontalAdvance(oneLine) + TextMargin, height});
    item->setData(Qt::UserRole, key);
    // The key serves as the row, but not past the end: with three lines listed, key 5 goes to row
    // 3.
    m_newestLine = std::min(key, count());
    insertItem(m_newestLine, item);
    m_selectTimer.start(0);
}

int COutputWnd::CurrentKey() const
{
    return currentItem() ? currentItem()->data(Qt::UserRole).toInt() : -1;
}

void COutputWnd::Empty()
{
    clear();
    CErrorCenter::ClearMessage(m_page);
}
