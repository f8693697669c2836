#pragma once

#include "datamodel/core/monitor/ForceTable.h"

#include <QCoreApplication>

/// Counts the elements of one force request against the places that the PLC has left.
class CForceBudget
{
    Q_DECLARE_TR_FUNCTIONS(CForceBudget)

public:
    explicit CForceBudget(const CForceTable& forced);

    /// Takes the element as the user names it. Gives what to tell the user when there is no room for it.
    std::optional<QString> Take(const QString& address, DataType type);

private:
    const CForceTable& m_forced;
    int m_bits;
    int m_words;
};
