#include "app/visualpanel/window/PanelWriteValue.h"

#include "app/framework/elements/PLCDataTypeHelper.h"

#include <limits>

namespace {

struct tagRange
{
    qint64 lowest;
    qint64 highest;
};

std::optional<tagRange> RangeOf(DataType type)
{
    switch (type) {
    case DataType::Word:
        return tagRange{0, std::numeric_limits<quint16>::max()};
    case DataType::Int:
        return tagRange{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    case DataType::DWord:
        return tagRange{0, std::numeric_limits<quint32>::max()};
    case DataType::DInt:
        return tagRange{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> g_fPanelWriteValue(const QString& text, DataType type)
{
    const QString value = text.trimmed();
    if (type == DataType::Bool) {
        if (value.compare(u"ON", Qt::CaseInsensitive) == 0)
            return QStringLiteral("ON");
        if (value.compare(u"OFF", Qt::CaseInsensitive) == 0)
            return QStringLiteral("OFF");
        return std::nullopt;
    }
    const QString normalized = g_fNormalizeValueText(value, type);
    if (normalized.isEmpty())
        return std::nullopt;
    if (type == DataType::Real)
        return normalized;
    const std::optional<tagRange> range = RangeOf(type);
    bool ok = false;
    qint64 number = normalized.toLongLong(&ok);
    // The digits after a base give the bits of the value: 16#FFFF is the INT -1.
    const bool bits = value.contains(u'#');
    if (ok && bits && type == DataType::Int && number > range->highest && number <= std::numeric_limits<quint16>::max())
        number -= qint64(1) << 16;
    if (!range || !ok || number < range->lowest || number > range->highest)
        return std::nullopt;
    return QString::number(number);
}
