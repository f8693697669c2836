/*
 * Builds the property sheets of three drawn shapes, whose constructors differ in the object's
 * class and the caption. Each one hands the object to the base sheet, then adds an outline page
 * and a fill page through one shared template.
 */
#include "app/visualpanel/sheets/kinds/ShapeSheets.h"

#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "app/visualpanel/sheets/FillPage.h"
#include "app/visualpanel/sheets/OutlinePage.h"

namespace {

// Kind has to offer GetBrush() and GetObjectType(). Both pages are built on the brush of the same
// object, so outline and fill belong together.
template <typename Kind>
void AddBrushPages(CDlgTabSheet& sheet, Kind& object)
{
    sheet.AddPage(std::make_unique<CDlgControlPenNT>(sheet, object.GetBrush(), object.GetObjectType()));
    sheet.AddPage(std::make_unique<CDlgControlBrushNT>(sheet, object.GetBrush(), object.GetObjectType()));
}

} // namespace

CDlgEllipse::CDlgEllipse(CEllipse& ellipse, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&ellipse, std::move(services), parent)
{
    AddBrushPages(*this, ellipse);
    SetObjectCaption(tr("Ellipse"));
}

CDlgPolygon::CDlgPolygon(CPolygon& polygon, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&polygon, std::move(services), parent)
{
    AddBrushPages(*this, polygon);
    SetObjectCaption(tr("Polygon"));
}

CDlgRectangle::CDlgRectangle(CRectangle& rectangle, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&rectangle, std::move(services), parent)
{
    AddBrushPages(*this, rectangle);
    SetObjectCaption(tr("Rectangle"));
}
