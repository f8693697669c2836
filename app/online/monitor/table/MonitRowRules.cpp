/*
 * Applies an edit to one row of a monitor table and carries it on to whatever depends on it.
 * SetElement leads to SetDataType, that to SetDisplayMode and that to SetNewValue, each keeping
 * the row's present setting if it is still allowed and otherwise taking the first allowed one.
 * Failed checks are kept in the row as bits, while the queries work from the address that the
 * row's name stands for now.
 */
#include "app/online/monitor/table/MonitRowRules.h"

#include "app/framework/elements/ElemAddressParser.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/online/monitor/table/MonitValues.h"
#include "datamodel/core/DataCenter.h"

namespace {

// Changes the bit of this one check and leaves the others, so an invalid element and an invalid
// new value can be noted side by side.
void SetCheck(CElemMonitItem& row, int check, bool failed)
{
    row.SetCheckResult(failed ? row.GetCheckResult() | check : row.GetCheckResult() & ~check);
}

} // namespace

void CMonitRowRules::SetElement(CElemMonitItem& row, const QString& name) const
{
    row.SetElemName(name.toUpper());
    QString address = AddressOf(row);
    // A row without an address is not an error.
    const bool valid = address.isEmpty() || CElemAddressParser(m_dataCenter).Parse(address);
    SetCheck(row, CElemMonitItem::InvalidElement, !valid);
    if (valid) {
        SetDataType(row, row.GetDataType());
    } else {
        // An invalid element gets fixed settings and ends the chain here, without asking for its
        // allowed types.
        row.SetDataType(DataType::Word);
        row.SetDispMode(DisplayMode::Dec);
    }
}

void CMonitRowRules::SetDataType(CElemMonitItem& row, DataType type) const
{
    const QStringList allowed = AllowedTypeNames(row);
    // The list must not be empty, as its first name is the fallback. The type has to be set before
    // SetDisplayMode, which derives the allowed modes from it.
    row.SetDataType(allowed.contains(DataTypeName(type)) ? type : DataTypeFromName(allowed.first()));
    SetDisplayMode(row, row.GetDisMode());
}

void CMonitRowRules::SetDisplayMode(CElemMonitItem& row, DisplayMode mode)
{
    const std::vector<DisplayMode> allowed = AllowedDisplayModes(row.GetDataType());
    row.SetDispMode(std::ranges::count(allowed, mode) > 0 ? mode : allowed.front());
    SetNewValue(row, row.GetElemNewValue());
}

void CMonitRowRules::SetNewValue(CElemMonitItem& row, const QString& text)
{
    const QString typed = QString(text).remove(u' ');
    const std::optional<QString> value = NormalizeNewValue(typed, row.GetDataType());
    // A text that does not fit the type stays in the row as typed, without its spaces, and is
    // marked as invalid.
    row.SetNewValue(value.value_or(typed));
    SetCheck(row, CElemMonitItem::InvalidNewValue, !value);
}

QString CMonitRowRules::AddressOf(const CElemMonitItem& row) const
{
    return row.GetAddrFromGVTData(m_dataCenter.GetGVTData());
}

QStringList CMonitRowRules::AllowedTypeNames(const CElemMonitItem& row) const
{
    return CPLCDataTypeHelper(m_dataCenter).GetAllowedTypeList(AddressOf(row));
}

bool CMonitRowRules::NamesElement(const CElemMonitItem& row) const
{
    QString address = AddressOf(row);
    return row.IsValidCheckResult() && CElemAddressParser(m_dataCenter).Parse(address);
}

bool CMonitRowRules::HasAllowedType(const CElemMonitItem& row) const
{
    return CPLCDataTypeHelper(m_dataCenter).GetAllowedTypes(AddressOf(row)).testAnyFlag(row.GetDataType());
}

bool CMonitRowRules::HasValidNewValue(const CElemMonitItem& row)
{
    return (row.GetCheckResult() & CElemMonitItem::InvalidNewValue) == 0 &&
           NormalizeNewValue(row.GetElemNewValue(), row.GetDataType());
}

QStringList CMonitRowRules::FollowingAddresses(const CElemMonitItem& row, int count) const
{
    CElemAddressParser parser(m_dataCenter);
    QString first = AddressOf(row);
    if (!parser.Parse(first) || parser.IsGroup() || parser.IsIndexed())
        return {};
    // Taken out before the loop, because the same parser then checks each candidate.
    const ElemClass elemClass = parser.GetRegIndex();
    const int number = parser.GetNumber();
    const std::optional<int> bit = parser.HasBit() ? std::optional(parser.GetBit()) : std::nullopt;

    QStringList addresses;
    // With a bit, only the bit advances: D5.3 and a count of 2 give D5.4 and D5.5. Without one the
    // number does, so D100 gives D101 and D102. The first address the parser refuses ends the
    // list.
    for (int step = 1; step <= count; ++step) {
        QString next = bit ? ElemAddress(elemClass, number) + u'.' + QString::number(*bit + step)
                           : ElemAddress(elemClass, number + step);
        if (!parser.Parse(next))
            break;
        addresses << next;
    }
    return addresses;
}
