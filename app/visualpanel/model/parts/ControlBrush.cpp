/*
 * Paints the inside and outline of a figure that the caller supplies as a function, so one brush
 * serves different shapes. UpdateValue caches the element's text, GetPartialFill turns it into a
 * proportion and colour, and GetFillRect turns the proportion into the rectangle that DrawInterior
 * clips to. The figure is called once for each layer, and must therefore be repeatable.
 */
#include "app/visualpanel/model/parts/ControlBrush.h"

#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

bool CControlBrush::Load(CXmlLoader& loader)
{
    tagLoadSettings{loader}(g_fPartKey(ScopeName), *this);
    return true;
}

void CControlBrush::OnSettingsLoaded()
{
    // An out-of-range number becomes the smallest, not the nearest: a BorderWidth of 20 loads as
    // 1, not 8.
    BorderWidth = Offered(BorderWidth, SmallestWidth, LargestWidth);
    EllipseWidth = Offered(EllipseWidth, SmallestCorner, LargestCorner);
    PointSize = Offered(PointSize, SmallestPointSize, LargestPointSize);
}

bool CControlBrush::Save(CXmlStorer& storer) const
{
    tagStoreSettings{storer, m_container}(g_fPartKey(ScopeName), *this);
    return true;
}

void CControlBrush::CollectReferences(std::set<QString>* elements) const
{
    if (UsesValue())
        g_fAddElementTag(elements, ReadElementTag);
}

bool CControlBrush::UpdateValue()
{
    QString value;
    // Without a value to read, the last one stays cached and no repaint is asked for.
    if (!UsesValue() || !m_container || ReadElementTag.isEmpty() || !m_container->HasElementValue(ReadElementTag))
        return false;
    m_container->GetElementValue(ReadElementTag, value);
    if (value == *m_value)
        return false;
    *m_value = value;
    return true;
}

std::pair<double, tagColor> CControlBrush::GetPartialFill() const
{
    // Without live values the fill shows a fixed share in ForeColor and takes no alarm colour.
    if (!m_container || !m_container->IsMonitoring() || m_container->IsEditMode())
        return {IdleProportion, ForeColor};
    double proportion = 0;
    tagColor color = ForeColor;
    const std::optional<double> value = ParseDouble(m_value->trimmed());
    // Text that is no finite number, or a range that is empty or reversed, leaves an empty fill in
    // ForeColor.
    if (value && std::isfinite(*value) && PLCMax - PLCMin > 0) {
        // With the default range and limits, 95 gives 0.95 in AlarmColorHigh and 150 is held at
        // 1.0. A value equal to a limit keeps ForeColor.
        proportion = std::clamp((*value - PLCMin) / (PLCMax - PLCMin), 0.0, 1.0);
        if (*value < LimitPLCLow)
            color = AlarmColorLow;
        else if (*value > LimitPLCHigh)
            color = AlarmColorHigh;
    }
    return {proportion, color};
}

std::array<QPoint, 4> CControlBrush::SideMidpoints(const tagRect& rect)
{
    const QPoint middle = rect.Center();
    return {{{middle.x(), rect.top}, {middle.x(), rect.bottom}, {rect.left, middle.y()}, {rect.right, middle.y()}}};
}

tagRect CControlBrush::GetFillRect(const tagRect& rect, double proportion) const
{
    // The moving edge goes from the opposite one by the covered part, and stays a pixel short of its own place.
    const auto move = [proportion](int& edge, int opposite, int sign, int extent) {
        // Upwards in a rectangle with top 0, bottom 100 and height 100, a proportion of 0.382
        // gives 100 - 38 = 62, then 63. At 1.0 the edge lands on its own place and is not shifted;
        // at 0 it passes the opposite edge, to 101.
        const int own = edge;
        edge = opposite + sign * static_cast<int>(std::trunc(extent * proportion));
        edge -= edge != own ? sign : 0;
    };
    tagRect fill = rect;
    switch (Direction) {
    case FillDirection::Up:
        move(fill.top, rect.bottom, -1, rect.Height());
        break;
    case FillDirection::Down:
        move(fill.bottom, rect.top, 1, rect.Height());
        break;
    case FillDirection::Left:
        move(fill.left, rect.right, -1, rect.Width());
        break;
    case FillDirection::Right:
        move(fill.right, rect.left, 1, rect.Width());
        break;
    }
    return fill;
}

void CControlBrush::Fill(CCairo& cairo, const std::function<void()>& figure, tagColor color, bool pattern) const
{
    const int image = pattern ? cairo.CreateHatchImage(static_cast<int>(PatternStyle), color, BackColor) : CCairo::NoId;
    int brush = image != CCairo::NoId ? cairo.CreatePatternBrush(image) : CCairo::NoId;
    // Also the fallback when the hatch image or its brush could not be made, so the figure is
    // still filled, in the plain colour.
    if (brush == CCairo::NoId)
        brush = cairo.CreateSolidBrush(color);
    const int previous = cairo.SelectBrush(brush);
    cairo.SetOutlineAndFill(false, true);
    figure();
    // The former brush goes back in before this one is deleted, so the renderer does not keep a
    // deleted brush selected.
    cairo.SelectBrush(previous);
    cairo.DeleteBrush(brush);
    cairo.DeleteImage(image);
}

void CControlBrush::Draw(CCairo& cairo, const tagRect& rect, const std::function<void()>& figure,
                         std::span<const QPoint> vertices) const
{
    DrawInterior(cairo, rect, figure);
    // Vertex marks belong to the outline, so they go with it even when UseVertices is on.
    if (!UseOutline)
        return;
    DrawOutline(cairo, figure);
    if (UseVertices) {
        cairo.SetPenColor(PointColor);
        cairo.SetPointSize(PointSize);
        cairo.DrawPoints(vertices);
    }
}

void CControlBrush::DrawInterior(CCairo& cairo, const tagRect& rect, const std::function<void()>& figure) const
{
    const bool pattern = PatternStyle != 0;
    if (UseInterior && UsePartialFilling) {
        // BackColor goes under the whole figure first. The covered part is the same figure drawn
        // again inside a clip, so a curved shape keeps its contour.
        Fill(cairo, figure, BackColor, false);
        const auto [proportion, color] = GetPartialFill();
        const tagRect filled = GetFillRect(rect, proportion);
        // Drops the inverted rectangle that GetFillRect gives for a proportion of 0.
        if (filled.Width() >= 1 && filled.Height() >= 1) {
            cairo.PushClipRect(filled);
            Fill(cairo, figure, color, pattern);
            cairo.PushClipRect(std::nullopt);
        }
    } else if (UseInterior) {
        // A plain fill shows BackColor; ForeColor only draws the pattern's lines.
        Fill(cairo, figure, pattern ? ForeColor : BackColor, pattern);
    }
}

void CControlBrush::DrawOutline(CCairo& cairo, const std::function<void()>& figure) const
{
    cairo.SetPenColor(BorderColor);
    cairo.SetPenWidth(BorderWidth);
    // Dashes show only on thin pens, and must not stay on for the outlines drawn after this one.
    cairo.SetPenStyle(BorderWidth == 1 ? static_cast<PenStyle>(Dash) : PenStyle::Solid);
    // Outline only, since a fill here would cover the interior drawn before it.
    cairo.SetOutlineAndFill(true, false);
    figure();
    cairo.SetPenStyle(PenStyle::Solid);
}
