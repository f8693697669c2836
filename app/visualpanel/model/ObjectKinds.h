#pragma once

#include "app/visualpanel/model/ObjectType.h"

#include <memory>
#include <span>

class CContainer;
class CControl;

/// Makes a new object of one kind, with the kind's defaults.
using ObjectMaker = std::unique_ptr<CControl> (*)(CContainer* container, int objectId);

struct tagObjectKind
{
    ObjectType type;
    ObjectMaker make;
};

using ObjectKinds = std::span<const tagObjectKind>;

/// The kinds that panels hold, a row for each ObjectType that makes an object.
ObjectKinds g_fPanelObjectKinds();

/// Null for a type that no row makes.
std::unique_ptr<CControl> g_fCreateObject(ObjectKinds kinds, ObjectType type, CContainer* container, int objectId);

/// A maker for a kind whose constructor takes (container, ObjectID).
template <typename Kind>
std::unique_ptr<CControl> MakeObject(CContainer* container, int objectId)
{
    return std::make_unique<Kind>(container, objectId);
}
