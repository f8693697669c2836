#pragma once

#include "app/editors/text/wizards/PulseProfile.h"

#include <QWidget>

class QPainter;

/// Draws the frequency of a pulse train over its pulses: each ramp and each segment, the shown one in red.
class CPulsePreview : public QWidget
{
    Q_OBJECT

public:
    explicit CPulsePreview(QWidget* parent = nullptr);

    /// `shown` is 0-based; -1 for none.
    void SetPulses(const tagPulseProfile& profile, const std::vector<tagPulse>& segments, int shown);

    QSize sizeHint() const override { return {360, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The divisor of a ramp's width: rising ramps are steeper than the falling ones when the first ramp is shorter.
    int RampDivisor(double from, double to) const;
    /// The axes, their units and the start frequency; `w` is the margin kept right of and below the train.
    void DrawAxes(QPainter& painter, int w, const QString& pulsesLabel) const;
    /// The width that the ramps of the whole train take at `a` pixels per Hz.
    double RampsWidth(double a) const;
    void DrawTrain(QPainter& painter, int w) const;

    tagPulseProfile m_profile;
    std::vector<tagPulse> m_segments;
    int m_shown = -1;
};
