#pragma once

#include "catalogue/records/CompileResult.h"

#include <optional>

/// Where values go. "DD" addresses take two registers for each value, the low word first.
struct tagDataAddress
{
    int Register = 0;
    bool IsWide = false;

    int WordsPerValue() const { return IsWide ? 2 : 1; }
    QString Text() const { return (IsWide ? "DD" : "D") + QString::number(Register); }
};

/// A line of the data block. One without an address goes on where the line before it ended.
struct tagDataLine
{
    std::optional<tagDataAddress> Address;
    QStringList Values;
    /// With its "//".
    QString Comment;

    /// Where the values of a line with an address end.
    tagDataAddress NextAddress() const;
};

tagDataLine SplitDataLine(QStringView text);

/// What keeps the values from being stored from the address on.
std::vector<tagVerifyError> CheckDataValues(const QStringList& values, tagDataAddress address, int lastRegister);
