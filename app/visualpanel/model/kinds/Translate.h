#pragma once

#include "app/visualpanel/model/Control.h"

/// How a translate places its target, by the numbers that panels store. Documents may hold the last two, which are
/// read as Proportion of 100 and of 1000.
enum class PositionMode { Auto = 0, Proportion = 1, Percentage = 2, Permillage = 3 };

/// What an automatic run does at the end of the path.
enum class RepeatMode {
    /// Starts again at the beginning.
    Restart = 0,
    /// Comes back; there and back is one pass.
    Reverse = 1,
};

/// An invisible controller that moves another object, its target, along a path object. It runs the target along the
/// path over Duration, RepeatCount times, or places it where a PLC value says. It moves only the rectangle that the
/// target is drawn at while the panel runs; the design and the document stay as they are.
class CTranslate : public TControl<CTranslate>
{
public:
    static constexpr double DefaultProportionMax = 1000.0;
    static constexpr quint32 DefaultDuration = 3000;
    /// Progress along the path counts in millionths; a pass is one more than that long.
    static constexpr qint64 ProgressEnd = 1000000;

    CTranslate(CContainer* container, int objectId);

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fNamedKey("PositionMode", PositionModeNames()), self.Mode, others.Mode...);
        visit(g_fKey("ProportionMax"), self.ProportionMax, others.ProportionMax...);
        visit(g_fKey("TargetObjectID"), self.TargetObjectID, others.TargetObjectID...);
        visit(g_fKey("PathObjectID"), self.PathObjectID, others.PathObjectID...);
        visit(g_fKey("AnchorAlignment"), self.AnchorAlignment, others.AnchorAlignment...);
        visit(g_fElementKey("ReadElementTag", "ReadAddress", false), self.ReadElementTag, others.ReadElementTag...);
        visit(g_fKey("Duration"), self.Duration, others.Duration...);
        visit(g_fNamedKey("RepeatMode", RepeatModeNames()), self.Repeat, others.Repeat...);
        visit(g_fKey("RepeatCount"), self.RepeatCount, others.RepeatCount...);
    }

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    bool ResetRuntimeState() override;
    ControlFlags GetFlags() const override;
    int GetTimerInterval() const override { return 20; }
    bool RefersTo(int objectId, ObjectUsages& usage) const override;
    void OnObjectsRemoved(const std::function<bool(int)>& removed) override;
    void OnObjectsRenumbered(const std::map<int, int>& renumbered) override;
    void OnTimerTick(quint32 tickCount) override;
    void UpdateRuntimeState() override;
    void Draw() override;

    /// The place along the path, in millionths, at `elapsed` milliseconds of an automatic run; passes that end the
    /// run set the remaining count to 0.
    qint64 ProgressAt(quint64 elapsed);
    int GetRemainingPasses() const { return m_remainingPasses; }

    PositionMode Mode = PositionMode::Auto;
    /// The value that stands for the end of the path; larger values wrap around.
    double ProportionMax = DefaultProportionMax;
    int TargetObjectID = -1;
    int PathObjectID = -1;
    /// Kept for the document.
    quint32 AnchorAlignment = 5;
    QString ReadElementTag;
    /// Of one pass, in milliseconds.
    quint32 Duration = DefaultDuration;
    RepeatMode Repeat = RepeatMode::Restart;
    /// -1 runs without end.
    int RepeatCount = -1;

private:
    void OnSettingsLoaded() override;
    /// Centres the target on the point at `position` of `total` along the path.
    void MoveTarget(CControl& target, const CControl& path, double total, double position);

    QString m_lastValue;
    double m_lastPosition = -1.0;
    int m_remainingPasses = -1;
};
