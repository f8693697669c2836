/*
 * Replaces text in the addresses of chart elements, in one element or throughout the chart.
 * ReplaceInElement builds the new address, has AddressRefusal check it, and swaps in a renamed
 * copy through the undo history. ReplaceAll calls it for each match, steps before the rest, and
 * remembers which steps were refused so that jumps and resets to them stay unchanged.
 */
#include "app/editors/ladder/sfc/SFCDoc.h"

#include "app/framework/controls/WaitCursor.h"
#include "datamodel/program/sfc/SFCStringChecker.h"

namespace {

constexpr int LastStep = 1023;

bool Matches(const QString& address, const tagLDQuery& query)
{
    const Qt::CaseSensitivity sensitivity = query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return query.wholeWord ? address.compare(query.text, sensitivity) == 0 : address.contains(query.text, sensitivity);
}

} // namespace

QString CSFCDoc::AddressRefusal(const CSFCElementBase& element, const QString& address,
                                const QString& replacement) const
{
    // Jumps and resets name a step that is elsewhere, so sharing its address is no clash.
    if (element.IsJumpOrReset())
        return {};
    const bool initial = element.GetType() == SFCKind::InitialStep;
    if (element.IsStep()) {
        if (!CSFCElementBase::IsStepString(address))
            return tr("With \"%1\" the address would be no step. A step is S and a number.").arg(replacement);
        const int first = initial ? 0 : CSFCElementBase::FirstNormalStep;
        const int last = initial ? CSFCElementBase::FirstNormalStep - 1 : LastStep;
        // Renaming cannot make a normal step an initial one or the reverse. Replacing 20 by 1024
        // in S20 gives S1024, which is past LastStep and refused.
        if (const int number = CSFCStringChecker::GetSFCStepNumber(address); number < first || number > last) {
            return tr("With \"%1\" the step would be out of its range, S%2 to S%3.")
                .arg(replacement, QString::number(first), QString::number(last));
        }
    }
    const bool taken = std::ranges::any_of(GetSFCElemMap(), [&](const auto& entry) {
        // An initial step is compared with steps only, any other element with the whole chart.
        // Both sides are in address form, so a step shown as its symbol is compared by its number.
        return (!initial || entry.second->IsStep()) &&
               entry.second->GetSoftAddr(true, GetGlobals()).compare(address, Qt::CaseInsensitive) == 0;
    });
    return taken ? tr("With \"%1\" the address would be %2, which the chart already uses.").arg(replacement, address)
                 : QString();
}

LDReplaceResult CSFCDoc::ReplaceInElement(tagElemPosition position, const QString& find, const QString& replacement)
{
    const SFCElementPtr element = GetSFCElemMap().Lookup(position);
    // Elements with neither a step address nor a block name have nothing to replace.
    if (!IsEditable() || find.isEmpty() || find == replacement || !element ||
        !(element->HasSoftAddr() || element->GetType() == SFCKind::LadderBlock))
        return LDReplaceResult::NoMatch;

    // A step that is shown as its symbol is found by its address.
    const bool asAddress = !element->GetSoftAddr().contains(find, Qt::CaseInsensitive);
    QString address = element->GetSoftAddr(asAddress, GetGlobals());
    // Every occurrence changes, whatever its case: replacing 1 by 2 turns S11 into S22. A caller
    // that minds the case has to check it beforehand, as ReplaceAll does with Matches.
    address = address.replace(find, replacement, Qt::CaseInsensitive).toUpper();
    if (element->HasSoftAddr())
        address = CSFCStringChecker::NormalizeStep(address);
    if (const QString refusal = AddressRefusal(*element, address, replacement); !refusal.isEmpty()) {
        Services().prompts.Warn(refusal);
        return LDReplaceResult::Refused;
    }

    // The change goes into a copy, since undo needs the old element as it was.
    const SFCElementPtr renamed = CSFCElementBase::CloneElem(element);
    // Checking needed the address form; only now does the text take the form being shown.
    if (element->HasSoftAddr())
        ConvertAddressForm(address);
    renamed->SetSoftAddr(address);
    SetModifiedFlag(true);
    SwapElement(element, renamed);
    return LDReplaceResult::Replaced;
}

int CSFCDoc::ReplaceAll(const tagLDQuery& query, const QString& replacement)
{
    const CWaitCursor waiting;
    int count = 0;
    // Steps go first: a jump that already had the new address would make its step's renaming a clash.
    CSFCElemList elements = GetSFCElemMap().GetAllElements();
    std::ranges::stable_partition(elements, &CSFCElementBase::IsStep);
    // A jump or reset keeps its target when that step could not be renamed, or it would silently lead elsewhere.
    QStringList keptSteps;
    for (const SFCElementPtr& element : elements) {
        // A step shown as its symbol matches by its symbol or by its address.
        if (!Matches(element->GetSoftAddr(), query) && !Matches(element->GetSoftAddr(true, GetGlobals()), query))
            continue;
        const QString address = element->GetSoftAddr(true, GetGlobals());
        // If S20 could not be renamed, a jump to S20 is passed over here.
        if (element->IsJumpOrReset() && keptSteps.contains(address, Qt::CaseInsensitive))
            continue;
        // Looked up by cell, which a swap does not change. A refusal does not end the loop; the
        // remaining elements are still tried.
        const LDReplaceResult result = ReplaceInElement(element->GetCoordinate(), query.text, replacement);
        if (result == LDReplaceResult::Replaced)
            ++count;
        else if (result == LDReplaceResult::Refused && element->IsStep())
            keptSteps.append(address);
    }
    return count;
}
