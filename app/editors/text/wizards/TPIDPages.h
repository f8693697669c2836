#pragma once

#include "app/editors/text/wizards/PIDPages.h"
#include "app/editors/text/wizards/TPIDSettings.h"

/// The operands: set value, the temperature word of a module, parameter block and output area.
class CDlgTPIDPage1 : public CLoopPage<tagTPIDSettings>
{
    Q_OBJECT

public:
    CDlgTPIDPage1();
    void Initialize(const tagTPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagTPIDSettings& settings) const override;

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
class CDlgTPIDPage2 : public CLoopPage<tagTPIDSettings>
{
    Q_OBJECT

public:
    CDlgTPIDPage2();
    void Initialize(const tagTPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagTPIDSettings& settings) const override;

private:
    tagActionButtons m_action;
    std::array<CNumberRow*, 3> m_rows;
};

/// The dead band, the offset of the measurement and the heater output.
class CDlgTPIDPage3 : public CLoopPage<tagTPIDSettings>
{
    Q_OBJECT

public:
    CDlgTPIDPage3();
    void Initialize(const tagTPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagTPIDSettings& settings) const override;

private:
    CNumberRow& m_deadBand;
    CNumberRow& m_offset;
    CNumberRow& m_outputY;
};

/// The limits of the output and the alarm band.
class CDlgTPIDPage4 : public CLoopPage<tagTPIDSettings>
{
    Q_OBJECT

public:
    CDlgTPIDPage4();
    void Initialize(const tagTPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagTPIDSettings& settings) const override;

private:
    std::array<LimitRows, 2> m_pairs;
};

using CDlgTPIDPage5 = CDlgSubroutinePage;
