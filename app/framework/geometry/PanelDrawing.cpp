#include "app/framework/geometry/PanelDrawing.h"

#include "app/framework/geometry/ShapePoints.h"
#include "app/framework/render/HatchPatterns.h"

#include <cstdlib>

namespace {

/// Panels are laid out in pixels at this density on every screen.
constexpr int DotsPerInch = 96;
constexpr int PointsPerInch = 72;
constexpr int LabelPoints = 11;

} // namespace

tagFont g_fGetDefaultLabelFont()
{
    tagFont font;
    font.height = -MulDiv(LabelPoints, DotsPerInch, PointsPerInch);
    font.width = 0;
    font.weight = tagFont::NormalWeight;
    font.charSet = 1;
    font.outPrecision = 3;
    font.clipPrecision = 2;
    font.quality = 0;
    font.pitchAndFamily = 1;
    font.faceName = "Courier New";
    return font;
}

QString g_fFormatFontDescription(const tagFont& font)
{
    return QString("%1, %2").arg(font.faceName).arg(std::abs(MulDiv(font.height, PointsPerInch, DotsPerInch)));
}

QBrush g_fCreatePatternBrush(int index, tagColor foreColor, tagColor backColor)
{
    const QImage tile = HatchPatternImage(index, foreColor, backColor);
    if (tile.isNull())
        return {backColor.ToQColor()};
    return {tile};
}

int g_fGetPatternCount()
{
    return HatchPatternCount + 1;
}
