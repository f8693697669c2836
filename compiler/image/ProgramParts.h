#pragma once

#include "compiler/LoweredUnit.h"
#include "datamodel/core/variables/LVTData.h"

#include <span>

// The bodies of the program part and of the unit information that goes with it. See compiler/README.md.

/// Holds only what the PLC runs: names, comments and the units' languages make no difference to it.
QByteArray EncodeProgram(std::span<const tagLoweredUnit> units);

/// Nothing when a password cannot be enciphered.
std::optional<QByteArray> EncodeUnitInfo(std::span<const tagLoweredUnit> units, const QByteArray& program);

struct tagDecodedUnit
{
    ProgType Type = ProgType::None;
    int Number = 0;
    QString Name;
    QString Password;
    CLVTData Locals;
    QStringList Lines;
};

enum class DecodeFailure { Damaged, OtherKey };

/// Succeeds only with units that a project can hold: plain file names, numbers in range, and neither twice.
std::variant<std::vector<tagDecodedUnit>, DecodeFailure> DecodeUnits(const QByteArray& program,
                                                                     const QByteArray& unitInfo);

/// The number of a unit within its type; -1 for an interrupt routine without a source.
int UnitNumber(const tagFileProp& unit);

/// The units of one program: what is compiled passes the same test as what is uploaded.
class CUnitRoll
{
public:
    /// False for a number out of range, and for a name or a number that another unit has.
    bool Admit(ProgType type, int number, const QString& name);

private:
    std::set<QString> m_names;
    std::set<std::pair<ProgType, int>> m_numbers;
};
