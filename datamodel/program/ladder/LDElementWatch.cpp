/*
 * Keeps the operand list that lets a ladder element show live values. ReCreateAddrList rebuilds
 * the list from a compile result and picks a display type for each operand. The two AddSoftr
 * methods hand the operands that are not skipped to the watch, and GetAddrListFromMap later writes
 * values and force states back into the same entries. The link between the two directions is the
 * key of type and name, so an operand must be looked up with the type it was added with.
 */
#include "datamodel/program/ladder/LDElement.h"

#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/monitor/ForceTable.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/units/POUFileData.h"

namespace {

/// The types that the instruction takes for the operand; a CALL takes those of the subroutine's parameters.
DataTypes AllowedTypes(const tagCompileResult& result, int index, const CDataCenter& dataCenter)
{
    if (IsCallMnemonic(result.Name)) {
        const tagPOURecord* callee = dataCenter.GetPouData()->FindPOU(result.Operands.value(0));
        // Operand 0 of a call is the subroutine's name, so operand 1 belongs to parameters[0]. An
        // unknown subroutine or a surplus operand gets an empty set of types.
        const bool isParameter = callee && index >= 1 && index <= std::ssize(callee->parameters);
        return isParameter ? callee->parameters[index - 1].GetDataType() : DataTypes();
    }
    const CXMLInsQueryer* instructions = dataCenter.GetInsQueryer();
    const tagOperand* operand = instructions ? instructions->GetNValueAndType(result.Name, index) : nullptr;
    return operand ? operand->Types : DataTypes();
}

bool IsSingleBit(const CElemAddressAnalyse& operand)
{
    switch (operand.GetRegIndex()) {
    case ElemClass::X:
    case ElemClass::Y:
    case ElemClass::M:
    case ElemClass::LM:
    case ElemClass::S:
    case ElemClass::SM:
        return operand.GetGroupText().isEmpty();
    case ElemClass::D:
        return !operand.GetBitText().isEmpty();
    default:
        return false;
    }
}

/// Of several types the signed one is shown, since that is how the instructions calculate.
DataType TypeToWatch(const CElemAddressAnalyse& operand, DataTypes allowed)
{
    // The tests run from the narrowest to the most general: a single bit is Bool whatever the
    // instruction allows.
    if (IsSingleBit(operand))
        return DataType::Bool;
    const bool isLongCounter = operand.GetRegIndex() == ElemClass::C && operand.GetRegOffset() >= First32BitCounter;
    if (isLongCounter && allowed != DataTypes(DataType::Bool))
        return DataType::DInt;
    // The first match wins, so the order matters: Word and DWord give Word, while DInt and DWord
    // give DInt.
    for (const DataType type :
         {DataType::Int, DataType::Word, DataType::DInt, DataType::DWord, DataType::Real, DataType::Bool}) {
        if (allowed.testFlag(type))
            return type;
    }
    return DataType::Int;
}

tagSoftAddr WithLiveState(tagSoftAddr operand, const CSoftAddrMap& values, const CForceTable* forceTable)
{
    const QString name = g_fDecimalAddress(operand.Name);
    QString forcedValue;
    operand.ForceResult =
        forceTable ? forceTable->GetForcedResult(name, operand.Type, forcedValue) : EnumForceQueryResult::NotForced;
    // Other force results are still recorded in ForceResult, but the value shown is then the live
    // one.
    const bool whollyForced = operand.ForceResult == EnumForceQueryResult::Forced ||
                              operand.ForceResult == EnumForceQueryResult::ForcedWithoutEntry;
    if (whollyForced && !forcedValue.isEmpty())
        operand.Value = forcedValue;
    else if (const tagSoftAddr* live = values.Lookup(CSoftAddrMap::MakeKey(operand.Type, name)))
        operand.Value = live->Value;
    else
        // No longer watched, or a local element of another program by the same name.
        operand.Value.clear();
    return operand;
}

} // namespace

void CLDElement::ReCreateAddrList(const tagCompileResult& result, const CDataCenter& dataCenter)
{
    // The old entries are set aside so that unchanged operands can keep their last value and force
    // state.
    const std::vector<tagSoftAddr> before = std::exchange(m_softAddrs, {});
    for (int index = 0; index < result.Operands.size(); ++index) {
        CElemAddressAnalyse analyser;
        analyser.Analyse(result.Operands[index], 0, true);
        const DataTypes allowed = HoldsOperandOnly() ? DataType::Bool : AllowedTypes(result, index, dataCenter);
        const tagSoftAddr operand{.Name = result.Operands[index],
                                  .Type = TypeToWatch(analyser, allowed),
                                  .Skip = !analyser.IsAddress() || (index == 0 && IsCallIns())};
        // Entries are compared by index, so an operand that moves to another place starts without
        // a value.
        const bool isSame =
            index < std::ssize(before) && before[index].Name == operand.Name && before[index].Type == operand.Type;
        m_softAddrs.push_back(isSame ? before[index] : operand);
    }
}

void CLDElement::AddSoftrAddrToMap(CSoftAddrMap& map) const
{
    for (const tagSoftAddr& operand : m_softAddrs) {
        if (!operand.Skip)
            map.Add(operand);
    }
}

void CLDElement::AddSoftrAddrToList(std::vector<tagSoftAddr>& list) const
{
    std::ranges::remove_copy_if(m_softAddrs, std::back_inserter(list), &tagSoftAddr::Skip);
}

// True when a value or force state differs from before the call, so a caller can skip redrawing
// otherwise.
bool CLDElement::GetAddrListFromMap(const CSoftAddrMap& values, const CForceTable* forceTable)
{
    const std::vector<tagSoftAddr> before = m_softAddrs;
    for (tagSoftAddr& operand : m_softAddrs) {
        if (!operand.Skip)
            operand = WithLiveState(operand, values, forceTable);
    }
    return m_softAddrs != before;
}
