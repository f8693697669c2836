#pragma once

#include "app/framework/pictures/PictureOrder.h"
#include "app/visualpanel/model/SettingFields.h"
#include "app/visualpanel/model/parts/RunTimeOnly.h"
#include "platform/Rect.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>

class CContainer;
class CVisualPanelImageState;
class CXmlLoader;
class CXmlStorer;

/// An object's picture: one image of the image libraries, with a state for each thing it shows. Each state is made in
/// the renderer at the size of its first drawing, so the owner releases them when its size changes.
class CControlShape
{
public:
    static constexpr bool HasSettingFields = true;

    explicit CControlShape(CContainer* container) : m_container(container) {}

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, const tagFieldKey&, Self& self, Others&... others)
    {
        visit(g_fKey("ImageName").EmptyWhenAbsent(), self.ImageName, others.ImageName...);
    }

    /// "ImageName"; an item without one shows no picture.
    bool Load(CXmlLoader& loader);
    bool Save(CXmlStorer& storer) const;
    void CollectReferences(std::set<QString>* images) const;

    /// Draws the state at the rectangle's top left. Unless `strict`, a state without a picture gives way to the
    /// nearest one below it that has one. A picture that cannot be drawn shows the broken-picture mark, made once.
    /// The picture is made off the window's thread: until it is there the place stays empty, and the panel paints
    /// again once it is.
    void DrawState(const tagRect& rect, int state, bool strict) const;
    void ReleaseImages();

    /// "System\<library>\<index>" or "User\<library>\<index>".
    QString ImageName;

    /// The pictures of the program's own libraries that a new object shows until the user picks another, so that it
    /// is visible in run mode from the start.
    static constexpr const char* DefaultLampImage = "System\\Lamps\\0";
    static constexpr const char* DefaultSwitchImage = "System\\Switches\\0";
    static constexpr const char* DefaultMultiStateImage = "System\\Indicators\\0";

private:
    /// A state's picture ordered at a size, and the answer once it has come.
    struct tagOrdered
    {
        QSize size;
        std::optional<tagPictureAnswer> answer;
    };
    using Orders = std::map<int, tagOrdered>;

    /// Nothing while it is being made; each state is ordered once until the images are released.
    std::optional<tagPictureAnswer> PictureOf(int state, const CVisualPanelImageState& picture, QSize size) const;

    CContainer* m_container;
    /// Shared with the answers on their way, which find nothing to fill once the shape or its orders went.
    mutable TRunTimeOnly<std::shared_ptr<Orders>> m_orders;
    /// Each state's image, the broken-picture mark for one that could not be made, until the images are released.
    mutable TRunTimeOnly<std::map<int, int>> m_images;
};
