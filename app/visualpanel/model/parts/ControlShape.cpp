/*
 * Draws one state of a library image and keeps the renderer id of each state it has made.
 * DrawState looks in m_images first and otherwise asks PictureOf, which answers at once or leaves
 * an order in m_orders. A late answer is put into that order and asks for a repaint, and the next
 * DrawState collects it. Images are found by state alone, not by size, so a new size needs
 * ReleaseImages first.
 */
#include "app/visualpanel/model/parts/ControlShape.h"

#include "app/framework/pictures/BrokenPicture.h"
#include "app/framework/pictures/ImageDecoder.h"
#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Container.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

bool CControlShape::Load(CXmlLoader& loader)
{
    tagLoadSettings{loader}(g_fPartKey(), *this);
    return true;
}

bool CControlShape::Save(CXmlStorer& storer) const
{
    tagStoreSettings{storer, m_container}(g_fPartKey(), *this);
    return true;
}

void CControlShape::CollectReferences(std::set<QString>* images) const
{
    if (images && !ImageName.isEmpty())
        images->insert(ImageName);
}

void CControlShape::DrawState(const tagRect& rect, int state, bool strict) const
{
    CCairo* cairo = m_container ? m_container->GetRenderer() : nullptr;
    const CVisualPanelImageInfo* image = m_container ? m_container->GetImage(ImageName) : nullptr;
    if (!cairo || !image)
        return;
    const auto usable = [image](int id) {
        const CVisualPanelImageState* picture = image->GetState(id);
        return picture && picture->IsValid() ? picture : nullptr;
    };
    const CVisualPanelImageState* picture = usable(state);
    // `state` moves along with the search, so states that fall back to the same picture share one
    // image. With pictures for 0 and 1 only, state 3 tries 2, then 1, and goes on as state 1.
    for (int below = state - 1; !picture && !strict && below >= 0; --below) {
        picture = usable(below);
        state = below;
    }
    if (!picture)
        return;

    auto cached = m_images->find(state);
    if (cached == m_images->end()) {
        const std::optional<tagPictureAnswer> made = PictureOf(state, *picture, rect.Size());
        // Being made: the place stays empty until the panel paints again with the picture there.
        if (!made)
            return;
        int id = made->image.isNull() ? CCairo::NoId : cairo->CreateImage(made->image);
        // A picture that cannot be drawn, or would take too long, must not pass for an empty place.
        if (id == CCairo::NoId && !rect.IsEmpty()) {
            id = cairo->CreateImage(g_fBrokenPictureMark(rect.Size()));
            m_container->ReportBrokenPicture(ImageName);
        }
        // NoId is stored as well, so a state that came to nothing is not tried again at each
        // paint.
        cached = m_images->emplace(state, id).first;
    }
    if (cached->second != CCairo::NoId)
        cairo->DrawImageAt(cached->second, rect.left, rect.top);
}

std::optional<tagPictureAnswer> CControlShape::PictureOf(int state, const CVisualPanelImageState& picture,
                                                         QSize size) const
{
    // An empty size is answered at once with an empty answer, so nothing is ordered for it.
    if (size.isEmpty())
        return tagPictureAnswer{};
    if (!*m_orders)
        *m_orders = std::make_shared<Orders>();
    Orders& orders = **m_orders;
    // An order of the same size is not placed twice: without an answer it stays and the caller
    // gets nullopt. An answer is handed over once and its entry removed, since DrawState then
    // keeps the result. An order of another size is replaced below.
    if (const auto ordered = orders.find(state); ordered != orders.end() && ordered->second.size == size) {
        std::optional<tagPictureAnswer> answer = std::move(ordered->second.answer);
        if (answer)
            orders.erase(ordered);
        return answer;
    }
    const tagPictureOrder order{.kind = tagPictureOrder::Kind::Draw,
                                .mimeType = picture.MimeType,
                                .data = picture.StreamData,
                                .size = size,
                                .fit = false,
                                .key = picture.Transparent ? std::optional(picture.TransparentColor) : std::nullopt,
                                .keyOnlyWithoutAlpha = false};
    // The entry must stand before the order goes out, because the callback fills only an entry it
    // finds.
    orders[state] = {size, std::nullopt};
    std::optional<tagPictureAnswer> made = g_fPictureOrOrder(
        order, [weak = std::weak_ptr(*m_orders), container = m_container, state, size](const tagPictureAnswer& answer) {
            // The weak pointer fails once ReleaseImages has dropped the orders, and the container
            // is then not touched. The size check drops outdated answers: if 40x40 was ordered and
            // then 60x60, the first answer is ignored.
            const std::shared_ptr<Orders> orders = weak.lock();
            const auto ordered = orders ? orders->find(state) : Orders::iterator();
            if (!orders || ordered == orders->end() || ordered->second.size != size)
                return;
            ordered->second.answer = answer;
            container->RepaintObject(nullptr);
        });
    if (made)
        orders.erase(state);
    return made;
}

void CControlShape::ReleaseImages()
{
    CCairo* cairo = m_container ? m_container->GetRenderer() : nullptr;
    for (const auto& [state, id] : *m_images) {
        if (id != CCairo::NoId && cairo)
            cairo->DeleteImage(id);
    }
    m_images->clear();
    // Letting go of the shared map is what cuts off answers still on their way.
    m_orders.Reset();
}
