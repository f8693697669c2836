#pragma once

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlLabel.h"

/// A text on the panel, which may blink: shown for BlinkingTime + 1 of every 2 × BlinkingTime milliseconds. Texts of
/// the same BlinkingTime blink in step. It reads no value of its own.
class CStaticText : public TControl<CStaticText>
{
public:
    CStaticText(CContainer* container, int objectId);

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fKey("BlinkingTime"), self.BlinkingTime, others.BlinkingTime...);
        visit(g_fPartKey({}, 1), self.m_label, others.m_label...);
    }

    QString GetDefaultName() const override;
    bool ResetRuntimeState() override;
    void PrepareResources() override;
    void ReleaseResources() override;
    ControlFlags GetFlags() const override;
    int GetTimerInterval() const override;
    void OnTimerTick(quint32 tickCount) override;
    void Draw() override;

    CControlLabel& GetLabel() { return m_label; }
    const CControlLabel& GetLabel() const { return m_label; }
    bool IsTextShown() const { return m_textShown; }

    /// In milliseconds; 0 keeps the text shown.
    quint32 BlinkingTime = 0;

private:
    CControlLabel m_label;
    bool m_textShown = true;
};
