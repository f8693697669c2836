/*
 * Checks step numbers against the hardware's range, and step texts and block names after turning
 * symbols into addresses.
 */
#include "datamodel/program/sfc/SFCStringChecker.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/variables/Symbols.h"
#include "platform/Numbers.h"

std::optional<tagValueRange> CSFCStringChecker::GetSFCRange(const CXMLHDSetQueryer* hardware)
{
    const tagAddressLimit limit = hardware ? hardware->GetAddressLimitByName(u"S") : tagAddressLimit{};
    return limit ? std::optional(tagValueRange{limit.First, limit.Last}) : std::nullopt;
}

bool CSFCStringChecker::CheckIDInRange(int number, SFCKind kind, const CXMLHDSetQueryer* hardware)
{
    const std::optional<tagValueRange> range = GetSFCRange(hardware);
    // Without a range no number passes.
    if (!range || !range->Contains(number))
        return false;
    // Number 5 fits an initial step and 25 a normal one; jumps and resets may refer to either.
    const SFCKind stepKind = number < CSFCElementBase::FirstNormalStep ? SFCKind::InitialStep : SFCKind::Step;
    return kind == stepKind || kind == SFCKind::Jump || kind == SFCKind::Reset;
}

std::optional<QString> CSFCStringChecker::Get_S_String(const QString& text, const CGVTFileData* globals)
{
    const QString address = tagSymbolScope{globals}.ToAddress(text);
    return CSFCElementBase::IsStepString(address) ? std::optional(address.toUpper()) : std::nullopt;
}

int CSFCStringChecker::GetSFCStepNumber(const QString& address)
{
    // Drops the first character unchecked, so the text should already be a step's address.
    return LeadingInt(QStringView(address).mid(1));
}

QString CSFCStringChecker::NormalizeStep(const QString& text)
{
    bool fits = false;
    // The flag stays false for other texts and for numbers too large for an int, and these come
    // back unchanged. "s020" becomes "S20".
    const int number = CSFCElementBase::IsStepString(text) ? QStringView(text).mid(1).toInt(&fits) : 0;
    return fits ? u'S' + QString::number(number) : text;
}

BlockNameCheck CSFCStringChecker::IsLADString(const QString& name, const CGVTFileData* globals)
{
    CElemAddressAnalyse analyser;
    analyser.Analyse(tagSymbolScope{globals}.ToAddress(name));
    // An address, or a symbol that stands for one, cannot name a block.
    if (analyser.IsAddress())
        return BlockNameCheck::Taken;
    const auto isAllowed = [](QChar character) { return character.isLetterOrNumber() || character == u'_'; };
    // The test for an empty name is needed because all_of is true for an empty range.
    return !name.isEmpty() && std::ranges::all_of(name, isAllowed) ? BlockNameCheck::Valid
                                                                   : BlockNameCheck::BadCharacter;
}
