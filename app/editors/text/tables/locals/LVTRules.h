#pragma once

#include "datamodel/core/variables/LVTData.h"

class CXMLInsQueryer;

/// What a local variable table takes up, unnamed rows included. Each question gives the reason why a change would pass
/// a limit, or an empty text.
class CLVTUsage
{
    Q_DECLARE_TR_FUNCTIONS(CLVTUsage)

public:
    static constexpr int MaxBits = 64;
    static constexpr int MaxWords = 64;
    static constexpr int MaxParameters = 16;

    explicit CLVTUsage(const CLVTData& table);

    QString WhyNoNewRow(ParamType paramType) const;
    QString WhyNoTypeChange(DataType from, DataType to) const;

private:
    static QString NoBitLeft();
    static QString NoWordLeft();

    int m_bits = 0;
    int m_words = 0;
    int m_parameters = 0;
};

/// Marks each row whose name is reserved or is another row's too, and clears the rest. Case makes no difference, since
/// it makes none when a program's symbol is looked up.
void MarkLocalNames(CLVTData& table, const CXMLInsQueryer* instructions);
