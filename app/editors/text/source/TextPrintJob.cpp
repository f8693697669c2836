/*
 * Divides a text and its header lines into pages and prints them one by one. Paginate must run
 * first: it sets the area and line height that PrintPage uses, and finds where each page's text
 * starts by letting Scintilla format without drawing. The header comes first and may fill whole
 * pages before the text begins.
 */
#include "app/editors/text/source/TextPrintJob.h"

#include "app/editors/text/source/TextBaseCtrl.h"
#include "app/editors/text/source/TextStyles.h"

#include <QPainter>

namespace {

constexpr int Margin = 200;
constexpr int FooterLineGap = 3;
constexpr int FooterTextGap = 10;

} // namespace

int CTextPrintJob::Paginate(QPainter& painter, const QRect& area)
{
    m_area = area.adjusted(Margin, Margin, -Margin, -Margin);
    // At least 1, because LayOutPage divides by it.
    m_lineHeight = std::max(1, QFontMetrics(SourceFont(), painter.device()).height());
    m_pages.clear();

    const int length = m_text.Send(CTextBaseCtrl::SCI_GETLENGTH);
    for (int position = 0;;) {
        const tagPage page = LayOutPage(static_cast<int>(m_pages.size()), position);
        const int next = FormatText(painter, page, false);
        // A page without header that takes no text either is the end, or paper too small to print on.
        if (page.header.isEmpty() && !m_pages.empty() && (position >= length || next <= position))
            return static_cast<int>(m_pages.size());
        m_pages.push_back(page);
        position = next;
    }
}

void CTextPrintJob::PrintPage(QPainter& painter, int page)
{
    // Pages count from 1 here; at() throws for one that Paginate did not make.
    const tagPage& content = m_pages.at(page - 1);
    painter.setFont(SourceFont());
    QRect line(m_area.topLeft(), QSize(m_area.width(), m_lineHeight));
    for (const QString& text : content.header) {
        painter.drawText(line, Qt::TextSingleLine, text);
        line.translate(0, m_lineHeight);
    }
    PrintFooter(painter, page);
    FormatText(painter, content, true);
}

CTextPrintJob::tagPage CTextPrintJob::LayOutPage(int index, int textStart) const
{
    const int linesPerPage = std::max(1, m_area.height() / m_lineHeight);
    // With 10 lines per page, a header of 13 puts 10 on the first page, leaving no text area, and
    // 3 on the second, whose text starts three lines down.
    const QStringList header = m_header.mid(index * linesPerPage, linesPerPage);
    const int headerLines = static_cast<int>(header.size());
    return {header, headerLines < linesPerPage ? m_area.adjusted(0, headerLines * m_lineHeight, 0, 0) : QRect(),
            textStart};
}

int CTextPrintJob::FormatText(QPainter& painter, const tagPage& page, bool draw) const
{
    // A page full of header uses up no text, so the next one starts at the same position.
    if (page.textArea.isEmpty())
        return page.textStart;
    return static_cast<int>(m_text.SendScintilla(CTextBaseCtrl::SCI_FORMATRANGE, draw, &painter, page.textArea,
                                                 page.textStart, m_text.Send(CTextBaseCtrl::SCI_GETLENGTH)));
}

void CTextPrintJob::PrintFooter(QPainter& painter, int page) const
{
    const int bottom = m_area.top() + m_area.height();
    painter.drawLine(m_area.left(), bottom + FooterLineGap, m_area.left() + m_area.width(), bottom + FooterLineGap);
    painter.drawText(QRect(m_area.left(), bottom + FooterTextGap, m_area.width(), m_lineHeight), Qt::AlignCenter,
                     tr("Page %1").arg(page));
}
