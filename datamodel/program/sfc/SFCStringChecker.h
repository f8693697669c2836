#pragma once

#include "catalogue/records/Instruction.h"
#include "datamodel/program/sfc/SFCElementBase.h"

#include <optional>

class CXMLHDSetQueryer;

enum class BlockNameCheck {
    Valid,
    /// It is a symbol or an element's address.
    Taken,
    /// It is empty, or holds more than letters, digits and underscores.
    BadCharacter,
};

/// Checks the addresses and names that a user gives to the elements of a chart.
class CSFCStringChecker
{
public:
    CSFCStringChecker() = delete;

    /// The numbers of the main module's steps; nothing without a description of them.
    static std::optional<tagValueRange> GetSFCRange(const CXMLHDSetQueryer* hardware);
    /// Whether an element of that kind may have, or name, the step of that number.
    static bool CheckIDInRange(int number, SFCKind kind, const CXMLHDSetQueryer* hardware);
    /// The upper-case address of the step that the text, or the symbol, names.
    static std::optional<QString> Get_S_String(const QString& text, const CGVTFileData* globals);
    static int GetSFCStepNumber(const QString& address);
    /// "s007" becomes "S7". Any text that is no step is given back.
    static QString NormalizeStep(const QString& text);
    static BlockNameCheck IsLADString(const QString& name, const CGVTFileData* globals);
};
