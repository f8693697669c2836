#pragma once

#include "datamodel/program/ladder/LDFileData.h"

// Two ways to run bit logic that share nothing with the compiler, or with each other but the meaning of a contact.

using Bits = std::map<QString, bool>;

/// The inputs of one scan, and what the edge instructions saw in the scan before.
class CScanMemory
{
public:
    void SetInputs(Bits inputs) { m_inputs = std::move(inputs); }

    /// The state of a contact such as LD or LDP. `place` tells the instructions of a program apart.
    bool Contact(ElemKind kind, const QString& operand, int place);
    /// What EU, ED or INV makes of the power before it.
    bool Flow(ElemKind kind, bool power, int place);

private:
    Bits m_inputs;
    std::map<int, bool> m_before;
};

/// The coils after one scan. Power flows from the rail to the right, and both ways along vertical lines.
Bits ScanLadder(const CLDFileData& ladder, CScanMemory& memory);

Bits ScanList(const QStringList& lines, CScanMemory& memory);
