/*
 * Answers objects under test in place of a real panel, and gives them a canvas to be drawn on. The
 * container looks things up in maps that a test fills and records what is asked of it. The canvas
 * runs a drawing inside its own paint event, between the renderer's begin and end, and hands back
 * the grabbed picture.
 */
#include "tests/app/visualpanel/support/FakeContainer.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QPaintEvent>

// PNG keeps colours exactly, so a test can compare a drawn pixel with the colour given here.
QByteArray g_fSolidPng(tagColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color.ToQColor());
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

tagColor g_fColorAt(const QImage& picture, int x, int y)
{
    return tagColor::FromQColor(picture.pixelColor(x, y));
}

CVisualPanelImageInfo& CFakeContainer::AddSolidImage(const QString& fullName,
                                                     std::initializer_list<std::pair<int, tagColor>> states)
{
    // A new name creates the image; a name used before gets the states added to the image it has.
    CVisualPanelImageInfo& image = images[fullName];
    for (const auto& [id, color] : states) {
        CVisualPanelImageState* state = image.AddState(id);
        state->SizeImage = {8, 8};
        state->MimeType = "image/png";
        state->StreamData = g_fSolidPng(color);
    }
    return image;
}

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

void CFakeContainer::SetFocusObject(CControl* object)
{
    // The old object is told while `focus` still names it, the new one once `focus` has changed.
    // Focusing the same object again only repeats GainFocus, and null only takes the focus away.
    if (focus && focus != object)
        focus->LoseFocus();
    focus = object;
    if (object)
        object->GainFocus();
}

bool CFakeContainer::GetElementValue(const QString& tag, QString& value) const
{
    const auto found = values.find(tag);
    // An empty value counts as none and leaves `value` untouched, although HasElementValue still
    // reports its tag.
    if (found == values.end() || found->second.isEmpty())
        return false;
    value = found->second;
    return true;
}

bool CFakeContainer::WriteElementValue(const QString& tag, const QString& value)
{
    // Only recorded: a later GetElementValue does not see the written value.
    writes.emplace_back(tag, value);
    return true;
}

DataTypes CFakeContainer::BitsByName(const QString& element)
{
    if (element.isEmpty())
        return {};
    // The first letter or a dot decides: "M0" and "D10.3" are bits, "D10" is a word.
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
    // The drawing stays set after the return and runs again on a later repaint, so what it refers
    // to must live as long.
    m_drawing = drawing;
    QImage picture = grab().toImage();
    // As the panel does, once the pictures that the drawing ordered are made.
    if (g_fPicturesBeingMade() > 0) {
        EXPECT_TRUE(WaitUntil([] { return g_fPicturesBeingMade() == 0; }));
        picture = grab().toImage();
    }
    // On a dense screen the grab has more pixels than the widget. Scaling it at ratio 1 makes
    // picture and widget coordinates agree.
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
