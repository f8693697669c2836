#include "tests/app/visualpanel/support/FakeContainer.h"

#include <QPaintEvent>

const CVisualPanelImageInfo* CFakeContainer::GetImage(const QString& fullName) const
{
    const auto image = images.find(fullName);
    return image == images.end() ? nullptr : &image->second;
}

CControl* CFakeContainer::FindObject(int objectId) const
{
    const auto object = objects.find(objectId);
    return object == objects.end() ? nullptr : object->second;
}

bool CFakeContainer::GetElementValue(const QString& tag, QString& value) const
{
    const auto found = values.find(tag);
    if (found == values.end() || found->second.isEmpty())
        return false;
    value = found->second;
    return true;
}

bool CFakeContainer::WriteElementValue(const QString& tag, const QString& value)
{
    writes.emplace_back(tag, value);
    return true;
}

DataTypes CFakeContainer::BitsByName(const QString& element)
{
    if (element.isEmpty())
        return {};
    if (QString("XYMS").contains(element[0].toUpper()) || element.contains('.'))
        return DataType::Bool;
    return DataType::Word | DataType::Int | DataType::DWord | DataType::DInt | DataType::Real;
}

CPanelCanvas::CPanelCanvas(QSize size) : renderer(g_fCreateCairo(*this, false, false, RendererKind::Raster))
{
    resize(size);
}

QImage CPanelCanvas::Draw(const std::function<void()>& drawing)
{
    m_drawing = drawing;
    QImage picture = grab().toImage();
    picture.setDevicePixelRatio(1);
    return picture.scaled(size());
}

void CPanelCanvas::paintEvent(QPaintEvent* event)
{
    if (!renderer->BeginPaint(event->rect()))
        return;
    renderer->Clear(tagColor{0xFFFFFF});
    if (m_drawing)
        m_drawing();
    renderer->EndPaint();
}
