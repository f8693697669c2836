#pragma once

#include "app/visualpanel/model/SettingFields.h"
#include "app/visualpanel/model/parts/RunTimeOnly.h"
#include "platform/Color.h"
#include "platform/Rect.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <set>
#include <span>

class CCairo;
class CContainer;
class CXmlLoader;
class CXmlStorer;

/// Dashes of an outline one pixel wide, by the numbers that panels store.
enum class DashStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

/// The edge that a partial fill rises from: "Up" fills from the bottom.
enum class FillDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

/// The outline, vertex marks and fill of a shape. The fill may rise with a PLC value and take alarm colours beyond two
/// limits. It holds no renderer resources between drawings.
class CControlBrush
{
public:
    static constexpr bool HasSettingFields = true;
    /// Of the keys in a document.
    static constexpr const char* ScopeName = "Brush";
    static constexpr tagColor DefaultBackColor{0xF0F0F0};
    /// How much of a partial fill shows while there are no live values.
    static constexpr double IdleProportion = 0.382;
    // What the outline page offers.
    static constexpr int SmallestWidth = 1;
    static constexpr int LargestWidth = 8;
    static constexpr int SmallestCorner = 0;
    static constexpr int LargestCorner = 100;
    static constexpr int SmallestPointSize = 1;
    static constexpr int LargestPointSize = 8;
    /// A value from first to last as it is; any other as the first, which the outline page shows for it.
    static constexpr int Offered(int value, int first, int last)
    {
        return value >= first && value <= last ? value : first;
    }

    CControlBrush(CContainer* container, bool useInterior) : UseInterior(useInterior), m_container(container) {}

    /// The scope "Brush"; keys of switched-off parts are not written. A missing scope changes nothing.
    bool Load(CXmlLoader& loader);
    bool Save(CXmlStorer& storer) const;

    /// Within its scope, where a switch that is not there is off.
    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, const tagFieldKey&, Self& self, Others&... others)
    {
        const auto flag = [](const char* name) { return g_fKey(name).EmptyWhenAbsent(); };
        visit(flag("UseOutline").When(self.UseOutline), self.UseOutline, others.UseOutline...);
        visit(g_fKey("BorderColor").When(self.UseOutline), self.BorderColor, others.BorderColor...);
        visit(g_fKey("BorderWidth").When(self.UseOutline), self.BorderWidth, others.BorderWidth...);
        visit(g_fKey("EllipseWidth").When(self.UseOutline), self.EllipseWidth, others.EllipseWidth...);
        visit(g_fNamedKey("DashStyle", DashStyleNames()).When(self.UseOutline), self.Dash, others.Dash...);
        const bool vertices = self.UseOutline && self.UseVertices;
        visit(flag("UseVertices").When(vertices), self.UseVertices, others.UseVertices...);
        visit(g_fKey("PointColor").When(vertices), self.PointColor, others.PointColor...);
        visit(g_fKey("PointSize").When(vertices), self.PointSize, others.PointSize...);
        visit(flag("UseInterior").When(self.UseInterior), self.UseInterior, others.UseInterior...);
        visit(g_fKey("PatternStyle").When(self.UseInterior), self.PatternStyle, others.PatternStyle...);
        visit(g_fKey("ForeColor").When(self.UseInterior), self.ForeColor, others.ForeColor...);
        visit(g_fKey("BackColor").When(self.UseInterior), self.BackColor, others.BackColor...);
        const bool partial = self.UseInterior && self.UsePartialFilling;
        visit(flag("UsePartialFilling").When(partial), self.UsePartialFilling, others.UsePartialFilling...);
        visit(g_fNamedKey("FillDirection", FillDirectionNames()).When(partial), self.Direction, others.Direction...);
        visit(g_fElementKey("ReadElementTag", "ReadAddress", false).When(partial), self.ReadElementTag,
              others.ReadElementTag...);
        visit(g_fKey("PLCMin").When(partial), self.PLCMin, others.PLCMin...);
        visit(g_fKey("PLCMax").When(partial), self.PLCMax, others.PLCMax...);
        visit(g_fKey("LimitPLCLow").When(partial), self.LimitPLCLow, others.LimitPLCLow...);
        visit(g_fKey("LimitPLCHigh").When(partial), self.LimitPLCHigh, others.LimitPLCHigh...);
        visit(g_fKey("AlarmColorLow").When(partial), self.AlarmColorLow, others.AlarmColorLow...);
        visit(g_fKey("AlarmColorHigh").When(partial), self.AlarmColorHigh, others.AlarmColorHigh...);
    }

    /// Reads widths and sizes that a document may hold out of range as the outline page shows them.
    void OnSettingsLoaded();

    /// The element of a partial fill.
    void CollectReferences(std::set<QString>* elements) const;
    bool UsesValue() const { return UseInterior && UsePartialFilling; }
    /// Takes the element's value of the last reading; true when it changed, and the owner should be repainted.
    bool UpdateValue();
    void ResetValue() { m_value.Reset(); }
    const QString& GetValue() const { return *m_value; }

    /// Fills and outlines one closed figure. `figure` draws it with the renderer's current outline and fill;
    /// `vertices` are the marks that the outline gets.
    void Draw(CCairo& cairo, const tagRect& rect, const std::function<void()>& figure,
              std::span<const QPoint> vertices) const;
    /// The fill alone; a partial one is measured in `rect`.
    void DrawInterior(CCairo& cairo, const tagRect& rect, const std::function<void()>& figure) const;
    /// The outline alone, whether or not UseOutline is on, in BorderColor and BorderWidth. Leaves the pen solid.
    void DrawOutline(CCairo& cairo, const std::function<void()>& figure) const;

    /// The vertex marks of a rectangle or an ellipse: the middles of the top, bottom, left and right sides.
    static std::array<QPoint, 4> SideMidpoints(const tagRect& rect);

    /// The part of `rect` that a fill of `proportion` (0 to 1) covers from the edge of FillDirection.
    tagRect GetFillRect(const tagRect& rect, double proportion) const;
    /// The proportion and colour of the partial fill now.
    std::pair<double, tagColor> GetPartialFill() const;

    bool UseOutline = true;
    tagColor BorderColor{0};
    int BorderWidth = 1;
    /// The corner size of a rounded rectangle.
    int EllipseWidth = 0;
    DashStyle Dash = DashStyle::Solid;
    bool UseVertices = false;
    tagColor PointColor{0x0000FF};
    /// Half the side of a vertex mark.
    int PointSize = 1;
    bool UseInterior;
    /// 0 solid, 1 to 26 a two-colour pattern.
    quint32 PatternStyle = 0;
    tagColor ForeColor{0xFF8000};
    tagColor BackColor = DefaultBackColor;
    bool UsePartialFilling = false;
    FillDirection Direction = FillDirection::Up;
    QString ReadElementTag;
    double PLCMin = 0.0;
    double PLCMax = 100.0;
    double LimitPLCLow = 20.0;
    double LimitPLCHigh = 90.0;
    tagColor AlarmColorLow{0x00FFFF};
    tagColor AlarmColorHigh{0x0000FF};

private:
    /// Fills the figure with a brush of `color`, or of the pattern in `color` on BackColor.
    void Fill(CCairo& cairo, const std::function<void()>& figure, tagColor color, bool pattern) const;

    CContainer* m_container;
    TRunTimeOnly<QString> m_value;
};
