#include "app/visualpanel/window/PanelWriteValue.h"

#include "app/framework/elements/ValueCheck.h"

std::optional<QString> g_fPanelWriteValue(const QString& text, DataType type)
{
    const QString value = text.trimmed();
    // A panel's switches and values may give a bit in either case.
    if (type == DataType::Bool &&
        (value.compare(BitOn, Qt::CaseInsensitive) == 0 || value.compare(BitOff, Qt::CaseInsensitive) == 0))
        return value.toUpper();
    const tagCheckedValue checked = CheckValueToSend(value, type);
    return checked.problem.isEmpty() ? std::optional(checked.value) : std::nullopt;
}
