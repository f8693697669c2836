#pragma once

#include "app/visualpanel/model/SettingFields.h"
#include "app/visualpanel/model/parts/RunTimeOnly.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Rect.h"

#include <QString>

#include <optional>
#include <vector>

class CContainer;
class CXmlLoader;
class CXmlStorer;

/// Where a label sits in its rectangle, by the numbers that panels store; a label has one of each axis.
enum class Alignment { Center = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

struct tagLabel
{
    static constexpr bool HasSettingFields = true;

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, const tagFieldKey&, Self& self, Others&... others)
    {
        visit(g_fNamedKey("Align", AlignmentNames()), self.Align, others.Align...);
        visit(g_fNamedKey("Valign", AlignmentNames()), self.Valign, others.Valign...);
        visit(g_fKey("LogFont"), self.LogFont, others.LogFont...);
        visit(g_fKey("TextColor"), self.TextColor, others.TextColor...);
        visit(g_fKey("Content"), self.Content, others.Content...);
    }

    Alignment Align = Alignment::Center;
    Alignment Valign = Alignment::Center;
    tagFont LogFont;
    tagColor TextColor{0};
    /// May hold several lines; they are neither wrapped nor allowed out of the rectangle.
    QString Content;
};

/// A fixed number of text labels, such as the texts of a lamp's off and on states. Fonts are made in the renderer
/// between the owner's PrepareResources and ReleaseResources.
class CControlLabel
{
public:
    static constexpr bool HasSettingFields = true;

    /// The labels start in the panel's label font.
    CControlLabel(CContainer* container, int count);

    /// "UseLabel", and a scope "Label<i>" for each of the first `key.count` labels; one without content is not stored.
    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, const tagFieldKey& key, Self& self, Others&... others)
    {
        visit(g_fKey("UseLabel"), self.UseLabel, others.UseLabel...);
        for (int i = 0; i < self.GetCount(); ++i) {
            const tagFieldKey scope = g_fPartKey(ScopeName(i)).Only(i < key.count);
            visit(scope.When(!self.m_labels[i].Content.isEmpty()), self.m_labels[i], others.m_labels[i]...);
        }
    }

    void SetContainer(CContainer* container) { m_container = container; }
    int GetCount() const { return static_cast<int>(m_labels.size()); }
    tagLabel* GetItem(int index);
    const tagLabel* GetItem(int index) const;

    /// "UseLabel", and a scope "Label<i>" for each of the first `count` labels with content.
    bool Load(CXmlLoader& loader, int count);
    bool Save(CXmlStorer& storer, int count) const;

    /// For the labels with content, or for all when `evenEmpty`, as an object does that draws texts of its own.
    void CreateFonts(bool evenEmpty = false);
    void ReleaseFonts();
    /// Draws the label's content in its font and alignment, in its own colour unless one is given.
    void DrawLabel(int index, const tagRect& rect, std::optional<tagColor> color = {}) const;
    /// The same with another text, such as a value.
    void DrawLabelText(int index, const QString& text, const tagRect& rect, std::optional<tagColor> color = {}) const;

    bool UseLabel = false;

private:
    static QString ScopeName(int index);

    CContainer* m_container;
    std::vector<tagLabel> m_labels;
    TRunTimeOnly<std::vector<int>> m_fonts;
};
