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
};

tagDataLine SplitDataLine(QStringView text);

/// The register contents that the values make from the address on. What is wrong with them is added to `errors`.
std::vector<quint16> DataWords(const QStringList& values, tagDataAddress address, int lastRegister,
                               std::vector<tagVerifyError>& errors);
