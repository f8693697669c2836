#pragma once

#include "catalogue/XMLInsQueryer.h"

#include <QHash>

#include <map>

class CDescription;

struct tagInstructionCategory
{
    tagFuncType Heading;
    QStringList Names;
};

struct tagInstructionTables
{
    std::vector<tagInstruction> Instructions;
    /// One for each instruction.
    std::vector<LDAccInsDetail> Details;
    /// Both spellings of every name.
    QHash<QString, size_t> Index;
    QStringList Keywords;
    QHash<QString, DataTypes> CastTypes;
    std::map<InstructionList, std::vector<tagInstructionCategory>> Lists;
    QHash<QString, SfcTreeEntry> SfcEntries;
};

std::optional<tagInstructionTables> ReadInstructionTables(CDescription& description);
