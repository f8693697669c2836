/*
 * Rewrites and searches the text of a ladder's elements. The addressing switch and the renaming of
 * subroutines go through ChangeText, which reports whether a text really differed, and they pass
 * that on to the caller. Searching changes nothing in the ladder and posts its hits to the error
 * centre.
 */
#include "datamodel/program/ladder/LDFileData.h"

#include "catalogue/CusReplaceQueryer.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/program/sfc/SFCElementBase.h"

namespace {

/// True when the text is a new one.
bool ChangeText(CLDElement& element, const QString& text)
{
    if (text == element.GetText())
        return false;
    element.SetText(text);
    return true;
}

} // namespace

bool CLDFileData::SetAddressingWay(AddressWay way, const CGVTFileData* globals)
{
    return SetAddressingWay(way, tagSymbolScope{globals, &m_locals});
}

bool CLDFileData::SetAddressingWay(AddressWay way, const tagSymbolScope& scope)
{
    m_way = way;
    bool changed = false;
    // The |= evaluates its right side even when changed is already true, so the rewriting does not
    // stop at the first change.
    for (const LDElementPtr& element : GetElements())
        changed |= ChangeText(*element, element->GetTextAs(way, scope));
    return changed;
}

bool CLDFileData::ReplaceSubName(const QString& oldName, const QString& newName)
{
    bool changed = false;
    for (const LDElementPtr& element : GetElements()) {
        if (element->IsCallIns() && ChangeText(*element, ReplaceCallTarget(element->GetText(), oldName, newName))) {
            // A long name is elided rather than laid over what starts in the next cell.
            if (!GetElemByCoor(element->GetRow(), element->GetEndCol()))
                element->FitWidthToText();
            changed = true;
        }
    }
    return changed;
}

void CLDFileData::ReplaceCusKeyWord(const CCusReplaceQueryer& replacements)
{
    // Only boxes and compares keep a keyword in their text.
    for (const LDElementPtr& element : GetElements()) {
        if (element->GetType() != ElemKind::Box && element->GetType() != ElemKind::Compare)
            continue;
        const QString keyword = element->GetInstructionName();
        // The text is taken to start with the keyword, and the rest is kept as it is: with a
        // keyword of three letters, everything from index 3 on follows the replacement, which may
        // have another length.
        if (const std::optional<QString> replacement = replacements.GetReplacement(keyword))
            element->SetText(*replacement + element->GetText().mid(keyword.size()));
    }
}

bool CLDFileData::FindInProg(const QString& caption, const QString& text, bool matchCase, bool wholeWord,
                             const CSFCElementBase* owner)
{
    // An encrypted unit reports no hits, so a search does not reveal its text.
    if (IsDataCrypted())
        return false;

    tagErrMsg hit{.Page = MessagePage::Search, .UnitName = caption, .Kind = PositionKind::Ladder};
    QString place = caption;
    // For a ladder inside a chart, the message also carries the cell of the owning element.
    // Displayed rows and columns count from 1, while the stored positions stay zero-based.
    if (owner) {
        hit.Kind = PositionKind::SfcCell;
        hit.ChartCell = owner->GetCoordinate();
        place = tr("%1, ladder at (%2, %3)")
                    .arg(caption, QString::number(owner->GetRow() + 1), QString::number(owner->GetCol() + 1));
    }

    bool found = false;
    for (const LDElementPtr& element : GetElements()) {
        if (!element->DoFind(text, matchCase, wholeWord))
            continue;
        // One message is posted for each matching element, however often the text occurs in it.
        hit.Cell = element->GetPosition();
        hit.Text = tr("%1, row %2, column %3: %4")
                       .arg(place, QString::number(element->GetRow() + 1), QString::number(element->GetCol() + 1),
                            element->GetWholeInstruction());
        CErrorCenter::AddMessage(hit);
        found = true;
    }
    return found;
}
