#pragma once

#include "app/editors/text/wizards/GeneratedUnit.h"

#include <array>

class CVerifier;

/// The values that a data register holds.
inline constexpr int LowestWord = -32768;
inline constexpr int HighestWord = 32767;

/// Two limits of which the second must lie below the first, used when the box is checked.
struct tagLimitPair
{
    bool used = false;
    int first = 0;
    int second = 0;
};

/// An optional parameter of the block: written when its box is checked.
struct tagOptionalValue
{
    bool used = false;
    int value = 0;
};

/// What the user chooses in the PID wizard. Register fields are numbers of D registers.
struct tagPIDSettings
{
    static constexpr int BlockSize = 26;
    static constexpr int OutputSize = 7;

    // The operands and the values that every call moves.
    int output = 28;
    int setValueRegister = 26;
    int setValue = 0;
    int processValueRegister = 27;
    int block = 0;
    int samplingTime = 1;

    // The loop.
    int inputFilter = 0;
    int proportionalGain = 1;
    int integralTime = 0;
    int derivativeGain = 0;
    int derivativeTime = 0;
    /// The output rises while the process value lies below the set value.
    bool reverseAction = true;

    // Optional parameters: the dead band, the period of a time-proportioned output and the output Y that it drives.
    tagOptionalValue deadBand;
    tagOptionalValue outputPeriod;
    tagOptionalValue outputY;

    /// Alarms on the process value and on the output, and the limits of the output and of the integral.
    std::array<tagLimitPair, 4> limits;

    QString name = "PID_SUB";
    bool writeComments = false;
};

/// The bits of the control word in D(block + 1).
quint16 BuildControlWord(const tagPIDSettings& settings);

/// Each takes the last D register of the model; a fault names the field by its objectName.
WizardCheck ValidatePage1(const tagPIDSettings& settings, int lastRegister);
WizardCheck ValidatePage2(const tagPIDSettings& settings);
/// Checks the output Y with the instruction OUT, whether it is used or not.
WizardCheck ValidatePage3(const tagPIDSettings& settings, CVerifier* verifier);
WizardCheck ValidatePage4(const tagPIDSettings& settings);

CGeneratedUnit BuildILText(const tagPIDSettings& settings);

/// The page-1 message of both loop wizards for an output area that runs past the last D register.
QString OutputPastEnd(int lastFirst);

/// The verifier's message for "OUT Y<number>", or nothing when it takes the line.
std::optional<QString> CheckOutputY(int number, CVerifier* verifier);
