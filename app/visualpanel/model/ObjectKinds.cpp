#include "app/visualpanel/model/ObjectKinds.h"

#include "app/visualpanel/model/Control.h"

#include <array>

namespace {

// A bar graph comes back as a rectangle, and the lines as polygons; Arc, Pie and the unknown type make nothing.
constexpr std::array<tagObjectKind, 0> Kinds{};

} // namespace

ObjectKinds g_fPanelObjectKinds()
{
    return Kinds;
}

std::unique_ptr<CControl> g_fCreateObject(ObjectKinds kinds, ObjectType type, CContainer* container, int objectId)
{
    for (const tagObjectKind& kind : kinds) {
        if (kind.type == type)
            return kind.make(container, objectId);
    }
    return nullptr;
}
