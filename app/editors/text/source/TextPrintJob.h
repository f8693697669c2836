#pragma once

#include "app/framework/printing/Printing.h"

#include <QCoreApplication>

class CTextBaseCtrl;

/// Header lines, on as many pages as they need, then the text, with a numbered footer on every page.
class CTextPrintJob : public IPrintJob
{
    Q_DECLARE_TR_FUNCTIONS(CTextPrintJob)

public:
    CTextPrintJob(CTextBaseCtrl& text, QStringList header) : m_text(text), m_header(std::move(header)) {}

    int Paginate(QPainter& painter, const QRect& area) override;
    void PrintPage(QPainter& painter, int page) override;

private:
    struct tagPage
    {
        QStringList header;
        /// Empty on a page that the header fills.
        QRect textArea;
        int textStart = 0;
    };

    tagPage LayOutPage(int index, int textStart) const;
    /// Gives the position of the first character that did not fit.
    int FormatText(QPainter& painter, const tagPage& page, bool draw) const;
    void PrintFooter(QPainter& painter, int page) const;

    CTextBaseCtrl& m_text;
    QStringList m_header;
    QRect m_area;
    int m_lineHeight = 1;
    std::vector<tagPage> m_pages;
};
