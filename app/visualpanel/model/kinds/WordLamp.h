#pragma once

#include "app/visualpanel/model/kinds/PicturedControl.h"

/// Where a word lamp takes its state from, by the numbers that panels store.
enum class WordLampMode {
    /// The word less ValueOffset.
    Value = 0,
    /// One more than the number of the word's lowest set bit; 0 for none.
    LSB = 1,
    /// The clock, one state for each FrameInterval.
    Animation = 2,
};

/// Shows one of up to 256 states of an image, each with its label, chosen by a word of the PLC or by the clock.
class CWordLamp : public TPicturedControl<CWordLamp>
{
public:
    static constexpr int MaxStates = 256;
    static constexpr quint32 DefaultFrameInterval = 500;

    CWordLamp(CContainer* container, int objectId);

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fNamedKey("ControlMode", WordLampModeNames()), self.ControlMode, others.ControlMode...);
        visit(g_fElementKey("ReadElementTag", "ReadAddress", false), self.ReadElementTag, others.ReadElementTag...);
        visit(g_fKey("ValueOffset"), self.ValueOffset, others.ValueOffset...);
        visit(g_fKey("FrameInterval"), self.FrameInterval, others.FrameInterval...);
        visit(g_fKey("StateCount"), self.StateCount, others.StateCount...);
        visit(g_fKey("HideOnLostState"), self.HideOnLostState, others.HideOnLostState...);
        visit(g_fPartKey(), self.m_image, others.m_image...);
        visit(g_fPartKey({}, ValidStateCount(self.StateCount)), self.m_labels, others.m_labels...);
    }

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    bool ResetRuntimeState() override;
    ControlFlags GetFlags() const override;
    int GetTimerInterval() const override;
    void UpdateRuntimeState() override;
    void OnTimerTick(quint32 tickCount) override;
    void Draw() override;

    /// The state that a word read as `value` selects; outside 0 .. StateCount - 1 nothing is shown.
    qint64 StateOfValue(qint64 value) const;
    /// Outside the states too, as the word gave it.
    qint64 GetShownState() const { return m_shownState; }

    WordLampMode ControlMode = WordLampMode::Value;
    qint32 ValueOffset = 0;
    /// May name a type: "D10:INT".
    QString ReadElementTag;
    quint32 FrameInterval = DefaultFrameInterval;
    /// 1 to MaxStates.
    qint32 StateCount = 10;
    /// A state whose image has no picture shows nothing, rather than the nearest state below.
    bool HideOnLostState = false;

private:
    static qint32 ValidStateCount(qint32 count) { return std::clamp(count, 1, MaxStates); }
    void OnSettingsLoaded() override;
    void Show(qint64 state);

    QString m_lastValue;
    /// The word itself may be as wide as 64 bits.
    qint64 m_shownState = 0;
};
