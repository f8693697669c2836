/*
 * Turns an ObjectType into a new panel object through a constant table that pairs types with maker
 * functions. g_fPanelObjectKinds hands out a view of that table, and g_fCreateObject searches
 * whichever view it is given, so the lookup does not depend on the panel's own rows. A further
 * type needs a row here and a class that MakeObject can construct.
 */
#include "app/visualpanel/model/ObjectKinds.h"

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/StaticText.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/model/kinds/WordLamp.h"

namespace {

// A bar graph comes back as a rectangle, and the lines as polygons; Arc, Pie and the unknown type make nothing.
constexpr tagObjectKind Kinds[] = {
    {ObjectType::StaticText, MakeObject<CStaticText>},     {ObjectType::StaticImage, MakeObject<CStaticImage>},
    {ObjectType::BitLamp, MakeObject<CBitLamp>},           {ObjectType::WordLamp, MakeObject<CWordLamp>},
    {ObjectType::ToggleSwitch, MakeObject<CToggleSwitch>}, {ObjectType::Numeric, MakeObject<CNumeric>},
    {ObjectType::BarGraph, MakeObject<CRectangle>},        {ObjectType::Line, MakeObject<CPolygon>},
    {ObjectType::FreeLine, MakeObject<CPolygon>},          {ObjectType::LinkedLine, MakeObject<CPolygon>},
    {ObjectType::Ellipse, MakeObject<CEllipse>},           {ObjectType::Rectangle, MakeObject<CRectangle>},
    {ObjectType::Polygon, MakeObject<CPolygon>},           {ObjectType::Translate, MakeObject<CTranslate>},
};

} // namespace

ObjectKinds g_fPanelObjectKinds()
{
    // The table has static storage, so the returned span stays valid for the whole run.
    return Kinds;
}

std::unique_ptr<CControl> g_fCreateObject(ObjectKinds kinds, ObjectType type, CContainer* container, int objectId)
{
    for (const tagObjectKind& kind : kinds) {
        // The first matching row wins: FreeLine yields a CPolygon, while Arc matches no row and
        // ends at the null below.
        if (kind.type == type)
            return kind.make(container, objectId);
    }
    return nullptr;
}
