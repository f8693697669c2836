#pragma once

#include "app/visualpanel/model/kinds/Numeric.h"
#include "catalogue/records/DataType.h"

#include <QString>

#include <utility>
#include <vector>

/// How a numeric object's limits are typed and shown in each of its formats.
///
/// Limits are in PLC units: BCD, hexadecimal and binary ones are typed in hexadecimal digits. Whatever is typed is
/// read within the format's range, so that no limit overflows, and a limit that its field shows reads back as that
/// very number.
class CNumericLimits
{
public:
    /// The formats of elements of those types, in the order of the format list.
    static std::vector<DataFormat> FormatsFor(DataTypes accepted);
    /// The text of the format in the list: "16-bit BCD".
    static QString FormatName(DataFormat format);
    /// The lowest and highest value of the element in the format.
    static std::pair<double, double> GetValueRange(DataFormat format);
    /// The limits, in PLC units, that `before` and `after` digits can show.
    static std::pair<double, double> GetLimitRange(DataFormat format, int before, int after);
    /// A limit as typed, in PLC units.
    static double ParseLimit(const QString& text, DataFormat format, int after);
    /// A limit as its field shows it.
    static QString FormatLimit(double value, DataFormat format, int after);
    /// A typed limit as the object shows it: BCD 1234 with two decimals is "12.34".
    static QString FormatAsDisplayed(const QString& text, DataFormat format, int after);
    /// What the object shows while the panel is designed: "##.##", "FFFF", "11111111".
    static QString SampleText(DataFormat format, int before, int after);
};
