#pragma once

#include "app/editors/text/wizards/PIDSettings.h"

struct tagAddressLimit;

/// What the user chooses in the temperature-PID wizard. Register fields are numbers of D registers; the process value
/// is the temperature word U(module).(word) of a temperature module.
struct tagTPIDSettings
{
    static constexpr int BlockSize = 44;
    static constexpr int OutputSize = 7;

    int output = 46;
    int setValueRegister = 44;
    int setValue = 0;
    int module = 0;
    int word = 10;
    int block = 0;
    int samplingTime = 1;

    /// Each that is not used is found by self-tuning.
    tagOptionalValue proportionalBand{true, 30};
    tagOptionalValue integralTime{true, 240};
    tagOptionalValue derivativeTime{true, 60};
    bool reverseAction = true;

    tagOptionalValue deadBand;
    tagOptionalValue offset;
    tagOptionalValue outputY;

    /// The limits of the output, and the alarm band around the set value.
    std::array<tagLimitPair, 2> limits;

    QString name = "TPID_SUB";
    bool writeComments = false;
};

quint16 BuildControlWord(const tagTPIDSettings& settings);

/// `words` are the limits of the word number of a U element.
WizardCheck ValidatePage1(const tagTPIDSettings& settings, int lastRegister, const tagAddressLimit& words);
WizardCheck ValidatePage2(const tagTPIDSettings& settings);
WizardCheck ValidatePage3(const tagTPIDSettings& settings, CVerifier* verifier);
WizardCheck ValidatePage4(const tagTPIDSettings& settings);

CGeneratedUnit BuildILText(const tagTPIDSettings& settings);
