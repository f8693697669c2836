/*
 * Finds the property sheet for an object by trying its class against a fixed table of kinds, then
 * runs that sheet modally. Each table entry is one instance of a template that casts the object
 * and reports whether the cast held. The search stops at the first entry that matches, and the
 * answer of its sheet becomes the answer of the whole call.
 */
#include "app/visualpanel/sheets/kinds/ObjectSheets.h"

#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/StaticText.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "app/visualpanel/sheets/kinds/BitLampSheet.h"
#include "app/visualpanel/sheets/kinds/NumericSheet.h"
#include "app/visualpanel/sheets/kinds/ShapeSheets.h"
#include "app/visualpanel/sheets/kinds/StaticSheets.h"
#include "app/visualpanel/sheets/kinds/SwitchSheets.h"
#include "app/visualpanel/sheets/kinds/TranslateSheet.h"

#include <optional>

namespace {

/// Nothing when the object is not of that kind.
using SheetRunner = std::optional<bool> (*)(CControl& object, const tagSheetServices& services, QWidget* parent);

template <typename Kind, typename Sheet>
std::optional<bool> Run(CControl& object, const tagSheetServices& services, QWidget* parent)
{
    auto* kind = dynamic_cast<Kind*>(&object);
    // An empty result sends the search on to the next kind; a cancelled sheet gives false instead,
    // which ends it.
    if (!kind)
        return std::nullopt;
    Sheet sheet(*kind, services, parent);
    return sheet.exec() == QDialog::Accepted;
}

// By class rather than by ObjectType: a bar graph is a rectangle, and every line a polygon.
constexpr SheetRunner Sheets[] = {
    Run<CBitLamp, CDlgBitLamp>,     Run<CWordLamp, CDlgWordLamp>,     Run<CToggleSwitch, CDlgToggleSwitch>,
    Run<CNumeric, CDlgNumeric>,     Run<CStaticText, CDlgStaticText>, Run<CStaticImage, CDlgStaticImage>,
    Run<CRectangle, CDlgRectangle>, Run<CEllipse, CDlgEllipse>,       Run<CPolygon, CDlgPolygon>,
    Run<CTranslate, CDlgTranslate>,
};

} // namespace

bool g_fRunObjectSheet(CControl& object, const tagSheetServices& services, QWidget* parent)
{
    if (!services.dataCenter)
        return false;
    // The cast also accepts derived classes, so a kind derived from another one in the table has
    // to stand before it.
    for (const SheetRunner run : Sheets) {
        // Tests whether a sheet ran, not what it answered: a cancelled one holds false, still
        // enters the branch and returns that false.
        if (const std::optional<bool> accepted = run(object, services, parent))
            return *accepted;
    }
    return false;
}
