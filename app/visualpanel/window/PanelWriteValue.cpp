#include "app/visualpanel/window/PanelWriteValue.h"

#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/ValueCheck.h"

std::optional<QString> g_fPanelWriteValue(const QString& text, DataType type)
{
    const QString value = text.trimmed();
    // A panel's switches and values may give a bit in either case.
    if (type == DataType::Bool &&
        (value.compare(BitOn, Qt::CaseInsensitive) == 0 || value.compare(BitOff, Qt::CaseInsensitive) == 0))
        return value.toUpper();
    // A panel's REAL may also be typed as its bits, 16#3F800000 for 1; the number they give is checked as any other.
    const bool realBits = type == DataType::Real && value.contains(u'#');
    const tagCheckedValue checked = CheckValueToSend(realBits ? g_fNormalizeValueText(value, type) : value, type);
    return checked.problem.isEmpty() ? std::optional(checked.value) : std::nullopt;
}
