#pragma once

#include "app/visualpanel/model/kinds/PicturedControl.h"

/// How a lamp shows its two pictures, by the numbers that panels store.
enum class BlinkingMode {
    Normal = 0,
    /// A lamp that is not lit alternates its pictures.
    Alternate0 = 1,
    /// A lit lamp alternates them.
    Alternate1 = 2,
    /// A lamp that is not lit blinks its off picture.
    Blink0 = 3,
    /// A lit lamp blinks its on picture.
    Blink1 = 4,
};

/// Shows one bit of the PLC as the off or on picture of an image (states 0 and 1), with a label for each. It lights
/// when the bit differs from InvertSignal, and changes what it shows only at a tick of the panel's timer, so that
/// lamps of the same BlinkingTime blink in step.
class CBitLamp : public TPicturedControl<CBitLamp>
{
public:
    static constexpr quint32 DefaultBlinkingTime = 500;

    CBitLamp(CContainer* container, int objectId);

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fElementKey("ReadElementTag", "ReadAddress", true), self.ReadElementTag, others.ReadElementTag...);
        visit(g_fKey("InvertSignal"), self.InvertSignal, others.InvertSignal...);
        visit(g_fKey("BlinkingTime"), self.BlinkingTime, others.BlinkingTime...);
        visit(g_fNamedKey("BlinkingMode", BlinkingModeNames()), self.Blinking, others.Blinking...);
        visit(g_fKey("HideOnLostState"), self.HideOnLostState, others.HideOnLostState...);
        visit(g_fPartKey(), self.m_image, others.m_image...);
        visit(g_fPartKey({}, 2), self.m_labels, others.m_labels...);
    }

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    bool ResetRuntimeState() override;
    ControlFlags GetFlags() const override;
    int GetTimerInterval() const override;
    void UpdateRuntimeState() override;
    void OnTimerTick(quint32 tickCount) override;
    void Draw() override;

    /// The picture that a tick at `tickCount` shows: 0 off, 1 on, -1 none.
    int StateAt(quint32 tickCount) const;
    int GetShownState() const { return m_shownState; }
    bool IsLit() const { return m_lit; }

    QString ReadElementTag;
    bool InvertSignal = false;
    /// Half the period of blinking, in milliseconds; at least 1.
    quint32 BlinkingTime = DefaultBlinkingTime;
    BlinkingMode Blinking = BlinkingMode::Normal;
    /// A lit lamp whose image has no on picture shows nothing, rather than the off picture.
    bool HideOnLostState = true;

private:
    void OnSettingsLoaded() override;

    int m_shownState = 0;
    bool m_signalOn = false;
    bool m_lit = false;
};
