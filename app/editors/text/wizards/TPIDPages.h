#pragma once

#include "app/editors/text/wizards/PIDPages.h"
#include "app/editors/text/wizards/TPIDSettings.h"

/// The operands: set value, the temperature word of a module, parameter block and output area.
class CDlgTPIDPage1 : public CWizardPage
{
    Q_OBJECT

public:
    CDlgTPIDPage1();
    /// `words` are the limits of a U element's word number.
    void Initialize(const tagTPIDSettings& defaults, const tagAddressLimit& registers, const tagAddressLimit& words);
    void Read(tagTPIDSettings& settings) const;

private:
    CNumberRow& m_setValueRegister;
    CNumberRow& m_setValue;
    CNumberRow& m_module;
    CNumberRow& m_word;
    CNumberRow& m_block;
    CNumberRow& m_samplingTime;
    CNumberRow& m_output;
};

/// The action of the loop, and the three values that self-tuning finds unless the user gives them.
class CDlgTPIDPage2 : public CWizardPage
{
    Q_OBJECT

public:
    CDlgTPIDPage2();
    void Initialize(const tagTPIDSettings& settings, bool first);
    void Read(tagTPIDSettings& settings) const;

private:
    QRadioButton* m_reverse;
    QRadioButton* m_direct;
    std::array<CNumberRow*, 3> m_rows;
};

/// The dead band, the offset of the measurement and the heater output.
class CDlgTPIDPage3 : public CWizardPage
{
    Q_OBJECT

public:
    CDlgTPIDPage3();
    void Initialize(const tagTPIDSettings& settings, bool first, const tagAddressLimit& outputs);
    void Read(tagTPIDSettings& settings) const;

private:
    CNumberRow& m_deadBand;
    CNumberRow& m_offset;
    CNumberRow& m_outputY;
};

/// The limits of the output and the alarm band.
class CDlgTPIDPage4 : public CWizardPage
{
    Q_OBJECT

public:
    CDlgTPIDPage4();
    void Initialize(const tagTPIDSettings& settings, bool first);
    void Read(tagTPIDSettings& settings) const;

private:
    std::array<std::pair<CNumberRow*, CNumberRow*>, 2> m_pairs;
};

using CDlgTPIDPage5 = CDlgSubroutinePage;
