// The part of CCairo that knows its window, and the choice of back end. It is built with the widgets, apart from the
// drawing in Cairo.cpp, which those who only draw through a renderer take without them.
#include "app/framework/render/Cairo.h"

#include "app/framework/render/CairoGDI.h"

#include <QPainter>
#include <QWidget>

namespace {

AcceleratedCairoFactory& AcceleratedFactory()
{
    static AcceleratedCairoFactory factory;
    return factory;
}

} // namespace

void g_fRegisterAcceleratedCairo(AcceleratedCairoFactory factory)
{
    AcceleratedFactory() = std::move(factory);
}

std::unique_ptr<CCairo> g_fCreateCairo(QWidget& window, bool layer, bool vertexBuffer, RendererKind kind)
{
    if (kind != RendererKind::Raster && AcceleratedFactory()) {
        if (std::unique_ptr<CCairo> accelerated = AcceleratedFactory()(window, layer, vertexBuffer))
            return accelerated;
    }
    return std::make_unique<CarioGDILib::CCairoGDI>(window);
}

CCairo::CCairo(QWidget& window)
    : m_window(window), m_textColor(tagColor::FromQColor(window.palette().color(QPalette::Text)))
{}

bool CCairo::SetUpdateRect(const QRect& updateRect)
{
    m_updateRect = updateRect & m_window.rect();
    return !m_updateRect.isEmpty();
}

void CCairo::ShowFrame(const QImage& frame)
{
    QPainter window(&m_window);
    window.setClipRect(m_updateRect);
    window.drawImage(0, 0, frame);
}

int CCairo::CreateFont(int points, const QString& faceName, bool bold, bool italic)
{
    constexpr qsizetype LongestFaceName = 31;
    constexpr double PointsPerInch = 72;
    tagFont font = tagFont::FromQFont(m_window.font());
    font.height = -qRound(points * m_window.logicalDpiY() / PointsPerInch);
    font.faceName = faceName.left(LongestFaceName);
    font.weight = bold ? tagFont::BoldWeight : font.weight;
    font.italic = italic || font.italic;
    return CreateFontIndirect(font);
}
