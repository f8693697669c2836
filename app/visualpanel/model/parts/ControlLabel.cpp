/*
 * Loads, stores and draws a fixed set of text labels through the renderer that the container hands
 * out. The fonts sit in a list parallel to the labels, one renderer id per index. CreateFonts
 * fills it, and a label whose id is still NoId is skipped without notice when drawn. CreateFonts
 * therefore has to run before the first drawing, and ReleaseFonts while the container can still
 * give the renderer, because the ids are forgotten either way.
 */
#include "app/visualpanel/model/parts/ControlLabel.h"

#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

namespace {

// Left and Top add no flag, and neither does a value of the wrong axis, such as Bottom in Align;
// the text then keeps the renderer's default place.
TextFormat FormatOf(const tagLabel& label)
{
    TextFormat format;
    if (label.Align == Alignment::Center)
        format |= TextFlag::Center;
    else if (label.Align == Alignment::Right)
        format |= TextFlag::Right;
    if (label.Valign == Alignment::Center)
        format |= TextFlag::VCenter;
    else if (label.Valign == Alignment::Bottom)
        format |= TextFlag::Bottom;
    return format;
}

/// How many lines the words take when wrapped to that width; nullopt when a word alone is wider.
std::optional<int> WrappedLines(const CCairo& cairo, const QString& text, int width)
{
    // Counts only finished lines; the one being filled is added on return. With a width of 100,
    // words of 40, 50 and 60 and a space of 5, the first two share a line (95), the third starts
    // another, and the result is 2.
    int lines = 0;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (cairo.MeasureText(longer, TextFlag::SingleLine).width() <= width) {
            line = longer;
            continue;
        }
        // For the first word `longer` is the word itself, so a misfit always ends here and no
        // empty line is counted.
        if (cairo.MeasureText(word, TextFlag::SingleLine).width() > width)
            return std::nullopt;
        ++lines;
        line = word;
    }
    return lines + 1;
}

/// A line wider than its box wraps at its words where the box holds them all; otherwise it is cut at its end with
/// an ellipsis, never at both ends as a centred line would be.
TextFormat FittingFlags(const CCairo& cairo, const QString& text, const tagRect& rect)
{
    if (text.contains(u'\n'))
        return TextFlag::EndEllipsis;
    const QSize line = cairo.MeasureText(text, TextFlag::SingleLine);
    // A height of zero would make any number of lines seem to fit below.
    if (line.width() <= rect.Width() || line.height() <= 0)
        return {};
    const std::optional<int> lines = WrappedLines(cairo, text, rect.Width());
    if (lines && *lines * line.height() <= rect.Height())
        return TextFlag::WordBreak;
    return TextFlag::EndEllipsis;
}

} // namespace

CControlLabel::CControlLabel(CContainer* container, int count) : m_container(container), m_labels(count)
{
    if (container) {
        for (tagLabel& label : m_labels)
            label.LogFont = container->GetDefaultFont();
    }
}

tagLabel* CControlLabel::GetItem(int index)
{
    return index >= 0 && index < GetCount() ? &m_labels[index] : nullptr;
}

const tagLabel* CControlLabel::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? &m_labels[index] : nullptr;
}

QString CControlLabel::ScopeName(int index)
{
    return QString("Label%1").arg(index);
}

bool CControlLabel::Load(CXmlLoader& loader, int count)
{
    // The count travels in the key, where VisitFields limits the scopes by it.
    tagLoadSettings{loader}(g_fPartKey({}, count), *this);
    return true;
}

bool CControlLabel::Save(CXmlStorer& storer, int count) const
{
    tagStoreSettings{storer, m_container}(g_fPartKey({}, count), *this);
    return true;
}

void CControlLabel::CreateFonts(bool evenEmpty)
{
    CCairo* cairo = m_container ? m_container->GetRenderer() : nullptr;
    // Sized before the renderer is checked, so each label has an entry even when no font can be
    // made yet.
    m_fonts->resize(m_labels.size(), CCairo::NoId);
    if (!cairo)
        return;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        // Fonts already made are kept, so a repeated call adds just the missing ones; a changed
        // LogFont takes effect only after ReleaseFonts.
        if ((*m_fonts)[i] == CCairo::NoId && (evenEmpty || !m_labels[i].Content.isEmpty()))
            (*m_fonts)[i] = cairo->CreateFontIndirect(m_labels[i].LogFont);
    }
}

void CControlLabel::ReleaseFonts()
{
    CCairo* cairo = m_container ? m_container->GetRenderer() : nullptr;
    for (int& font : *m_fonts) {
        if (font != CCairo::NoId && cairo)
            cairo->DeleteFont(font);
        font = CCairo::NoId;
    }
}

void CControlLabel::DrawLabel(int index, const tagRect& rect, std::optional<tagColor> color) const
{
    if (const tagLabel* label = GetItem(index))
        DrawLabelText(index, label->Content, rect, color);
}

void CControlLabel::DrawLabelText(int index, const QString& text, const tagRect& rect,
                                  std::optional<tagColor> color) const
{
    const tagLabel* label = GetItem(index);
    CCairo* cairo = m_container ? m_container->GetRenderer() : nullptr;
    // The label check has already ruled out a negative index. The size check is needed because a
    // copied object starts with an empty font list.
    if (!label || text.isEmpty() || !cairo || index >= static_cast<int>(m_fonts->size()) ||
        (*m_fonts)[index] == CCairo::NoId)
        return;
    const int previous = cairo->SelectFont((*m_fonts)[index]);
    cairo->SetTextColor(color.value_or(label->TextColor));
    tagRect area = rect;
    cairo->PushClipRect(rect);
    cairo->DrawText(text, area, FormatOf(*label) | FittingFlags(*cairo, text, rect));
    cairo->PushClipRect(std::nullopt);
    cairo->SelectFont(previous);
}
