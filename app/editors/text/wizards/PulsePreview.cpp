/*
 * Draws a pulse train as a frequency curve scaled to the widget. SetPulses stores copies of the
 * profile, the segments and the shown index and asks for a repaint; paintEvent then draws the axes
 * and the train over them. Both get the same margin, which puts the train's base line on the
 * dotted line of the start frequency. RampsWidth and DrawTrain must agree on RampDivisor, or the
 * train would not end at the right margin.
 */
#include "app/editors/text/wizards/PulsePreview.h"

#include <QPainter>

#include <cmath>
#include <numeric>

CPulsePreview::CPulsePreview(QWidget* parent) : QWidget(parent)
{
    setObjectName("preview");
    setMinimumSize(300, 140);
    // Qt fills the widget with the palette's Window colour only while this is on; without it the
    // white set below would not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void CPulsePreview::SetPulses(const tagPulseProfile& profile, const std::vector<tagPulse>& segments, int shown)
{
    m_profile = profile;
    m_segments = segments;
    m_shown = shown;
    update();
}

// A larger divisor makes a narrower ramp. A climb of 100 pixels takes 10 across; a fall of 100
// takes 50, 10 or about 5.6, for a first ramp time shorter than, equal to or longer than the later
// one.
int CPulsePreview::RampDivisor(double from, double to) const
{
    constexpr int steep = 2;
    constexpr int even = 10;
    constexpr int flat = 18;
    if (to > from)
        return even;
    const int first = m_profile.firstRampTime;
    const int later = m_profile.rampTime;
    return first < later ? steep : first > later ? flat : even;
}

void CPulsePreview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QString pulsesLabel = tr("Pulses");
    const int margin = std::max(30, painter.fontMetrics().horizontalAdvance(pulsesLabel));
    DrawAxes(painter, margin, pulsesLabel);
    DrawTrain(painter, margin);
}

void CPulsePreview::DrawAxes(QPainter& painter, int w, const QString& pulsesLabel) const
{
    const QRect area = rect();
    const int left = area.left();
    const int top = area.top();
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    painter.setPen(Qt::black);
    painter.drawLine(left + 10, bottom - 10, right, bottom - 10);
    painter.drawLine(left + 10, bottom - 10, left + 10, top + 5);
    painter.setPen(QPen(QColor(100, 100, 100), 1, Qt::DotLine));
    painter.drawLine(left + 10, bottom - w, right - w, bottom - w);
    painter.setPen(Qt::black);
    painter.drawText(QRect(left + 14, top, 2 * w + 40, w / 2 + 8), Qt::AlignLeft | Qt::AlignTop, tr("Hz"));
    const int lineHeight = painter.fontMetrics().height();
    painter.drawText(QRect(right - w - 4, bottom - 12 - lineHeight, w + 2, lineHeight),
                     Qt::AlignRight | Qt::AlignBottom, pulsesLabel);
    const double o = m_profile.startFrequency;
    painter.drawText(left + 20, bottom - 27 + painter.fontMetrics().ascent() / 2, QString::number(o));
}

double CPulsePreview::RampsWidth(double a) const
{
    const double o = m_profile.startFrequency;
    double ramps = 0;
    double previous = o;
    for (const tagPulse& pulse : m_segments) {
        ramps += std::abs((pulse.frequency - previous) * a) / RampDivisor(previous, pulse.frequency);
        previous = pulse.frequency;
    }
    // The train closes with a ramp back to the start frequency, which needs its share of the width
    // too.
    ramps += std::abs((previous - o) * a) / RampDivisor(previous, o);
    return ramps;
}

void CPulsePreview::DrawTrain(QPainter& painter, int w) const
{
    const quint64 total = std::accumulate(m_segments.begin(), m_segments.end(), quint64{0},
                                          [](quint64 sum, const tagPulse& pulse) { return sum + pulse.pulses; });
    // Without pulses there is nothing to scale the train by.
    if (m_segments.empty() || total == 0)
        return;

    const QRect area = rect();
    const double o = m_profile.startFrequency;
    const double x0 = area.left() + 10;
    const double xe = area.left() + area.width() - w;
    const double yb = area.top() + area.height() - w;
    const double yt = area.top() + 10;
    double highest = 0;
    for (const tagPulse& pulse : m_segments)
        highest = std::max(highest, double(pulse.frequency));
    // When no segment rises above the start frequency, 0 avoids a division by zero and the train
    // becomes a flat line.
    const double a = highest > o ? std::abs(yb - yt) / (highest - o) : 0;
    // The pulses share the width that the ramps leave. In a 360 by 160 widget with a margin of 30,
    // equal ramp times and one segment 60000 Hz above the start, a is 120 / 60000 = 0.002, each of
    // the two ramps takes 12 pixels and the pulses share 320 - 24 = 296.
    const double perPulse = std::abs(xe - x0 - RampsWidth(a)) / double(total);

    double x = x0;
    double y = yb;
    double previous = o;
    for (int index = 0; index < std::ssize(m_segments); ++index) {
        const tagPulse& pulse = m_segments[index];
        painter.setPen(QPen(index == m_shown ? QColor(255, 0, 0) : QColor(50, 50, 50), 1));
        // y grows downwards, so a higher frequency gives a smaller level.
        const double level = y - (pulse.frequency - previous) * a;
        const double x1 = x + std::abs(y - level) / RampDivisor(previous, pulse.frequency);
        const double x2 = x1 + pulse.pulses * perPulse;
        painter.drawLine(int(x), int(y), int(x1), int(level));
        painter.drawLine(int(x1), int(level), int(x2), int(level));
        x = x2;
        y = level;
        previous = pulse.frequency;
    }
    // The closing ramp keeps the pen of the last segment. In the example above it runs from x = 10
    // + 12 + 296 = 318 to 330.
    painter.drawLine(int(x), int(y), int(xe), int(yb));
}
