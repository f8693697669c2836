#pragma once

#include "app/editors/text/wizards/LoopPage.h"
#include "app/editors/text/wizards/PIDSettings.h"
#include "app/editors/text/wizards/SubroutinePage.h"

struct tagAddressLimit;

/// The operands: set value, process value, parameter block and output area.
class CDlgPIDPage1 : public CLoopPage<tagPIDSettings>
{
    Q_OBJECT

public:
    CDlgPIDPage1();
    void Initialize(const tagPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagPIDSettings& settings) const override;

private:
    CNumberRow& m_setValueRegister;
    CNumberRow& m_setValue;
    CNumberRow& m_processValueRegister;
    CNumberRow& m_block;
    CNumberRow& m_samplingTime;
    CNumberRow& m_output;
};

/// The action of the loop and its gains and times.
class CDlgPIDPage2 : public CLoopPage<tagPIDSettings>
{
    Q_OBJECT

public:
    CDlgPIDPage2();
    void Initialize(const tagPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagPIDSettings& settings) const override;

private:
    tagActionButtons m_action;
    std::array<CNumberRow*, 5> m_rows;
};

/// The dead band and the outputs that the loop drives itself.
class CDlgPIDPage3 : public CLoopPage<tagPIDSettings>
{
    Q_OBJECT

public:
    CDlgPIDPage3();
    void Initialize(const tagPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagPIDSettings& settings) const override;

private:
    CNumberRow& m_deadBand;
    CNumberRow& m_outputPeriod;
    CNumberRow& m_outputY;
};

/// The alarms and the limits, each a pair whose second lies below its first.
class CDlgPIDPage4 : public CLoopPage<tagPIDSettings>
{
    Q_OBJECT

public:
    CDlgPIDPage4();
    void Initialize(const tagPIDSettings& settings, bool first, const tagLoopLimits& limits) override;
    void Read(tagPIDSettings& settings) const override;

private:
    std::array<LimitRows, 4> m_pairs;
};

using CDlgPIDPage5 = CDlgSubroutinePage;
