/*
 * Works on the notes in the axis's timeDescriptions and addresses them by index, where -1 stands
 * for none. Commands come in through the functions that AddCommands registers; these read
 * m_selected and m_contextTime when they run, so both must be set before a command is given.
 * Changes go straight into the chart data. Axis() and Curves() dereference that data, so it must
 * be present before they are used.
 */
#include "app/chart/OscilloNotes.h"

#include "app/chart/ChartCommands.h"
#include "app/chart/ChartScales.h"
#include "app/services/Prompts.h"
#include "app/services/commands/CommandTarget.h"

COscilloNotes::COscilloNotes(IOscilloViewHost& host, IPrompts& prompts, COscilloScene& scene)
    : m_host(host), m_prompts(prompts), m_scene(scene)
{}

void COscilloNotes::Add(qint64 time)
{
    if (m_scene.GetChartData())
        Axis().timeDescriptions.push_back({time, tr("Description"), {}, {}});
}

bool COscilloNotes::Has(int index) const
{
    return m_scene.GetChartData() && index >= 0 && index < static_cast<int>(Axis().timeDescriptions.size());
}

void COscilloNotes::BringToFront(int index)
{
    auto& notes = Axis().timeDescriptions;
    // The last note is drawn over the others, so the rotation moves this one to the end and keeps
    // the order of the rest: with A, B, C, D and index 1 the result is A, C, D, B.
    if (Has(index) && index + 1 < static_cast<int>(notes.size()))
        std::rotate(notes.begin() + index, notes.begin() + index + 1, notes.end());
    m_host.RequestRepaint(true);
}

void COscilloNotes::Delete(int index)
{
    if (!Has(index))
        return;
    auto& notes = Axis().timeDescriptions;
    notes.erase(notes.begin() + index);
    // Both hold indexes into the vector, and the erase has moved the later notes down by one, so
    // an old index could name another note.
    m_selected = -1;
    m_scene.hoveredMarker = -1;
    m_host.RequestRepaint(true);
    m_host.NotifyDataChanged(true);
}

void COscilloNotes::Edit(int index)
{
    if (Has(index) && m_host.EditDescription(Axis().timeDescriptions[static_cast<size_t>(index)]))
        m_host.NotifyDataChanged(true);
}

void COscilloNotes::AddAtContextTime()
{
    Add(m_contextTime);
    m_host.EditDescription(Axis().timeDescriptions.back());
    m_host.NotifyDataChanged(true);
}

void COscilloNotes::AddOnTimeStrip(int x)
{
    const qint64 time = m_scene.XToTime(x);
    // The note is already in the data while the question is open. A refusal takes it off again
    // with pop_back, which relies on it still being the last.
    Add(time);
    auto& notes = Axis().timeDescriptions;
    if (!m_prompts.AskOkCancel(tr("Add a time description at %1?").arg(FormatChartDateTime(time)),
                               PromptIcon::Information)) {
        notes.pop_back();
        m_host.RequestRepaint(false);
        return;
    }
    m_host.EditDescription(notes.back());
    m_host.NotifyDataChanged(true);
}

bool COscilloNotes::CanDiscardSamples(bool after) const
{
    if (!m_scene.GetChartData() || Curves().empty())
        return false;
    const COscilloAxisX& axis = Axis();
    const qint64 at = m_contextTime;
    if (at < axis.minBound || at > axis.maxBound)
        return false;
    // Samples are in time order, so a curve's last sample alone tells whether it reaches the
    // moment from the right, and its first sample from the left.
    return std::ranges::any_of(Curves(), [&](const auto& curve) {
        return curve->GetDataLength() > 0 &&
               (after ? curve->GetReverseDataPtr()->time >= at : curve->GetDataPtr()->time <= at);
    });
}

void COscilloNotes::DiscardSamples(bool after)
{
    const qint64 at = m_contextTime;
    const QString when = FormatChartDateTime(at);
    const QString question =
        after ? tr("Discard every sample after %1?").arg(when) : tr("Discard every sample before %1?").arg(when);
    if (!m_prompts.AskOkCancel(question, PromptIcon::Warning))
        return;
    // The sample at the moment itself is kept either way: with times 10, 20, 30 and the moment 20,
    // discarding after clips to (0, 2) and keeps 10 and 20, discarding before clips to (1, 2) and
    // keeps 20 and 30.
    for (const auto& curve : Curves()) {
        const std::span<const tagChartPoint> samples = curve->GetPoints();
        if (samples.empty())
            continue;
        if (after) {
            const auto later = std::ranges::upper_bound(samples, at, {}, &tagChartPoint::time);
            curve->ClipPoints(0, static_cast<int>(later - samples.begin()));
        } else {
            const auto first = std::ranges::lower_bound(samples, at, {}, &tagChartPoint::time);
            const int index = static_cast<int>(first - samples.begin());
            curve->ClipPoints(index, static_cast<int>(samples.size()) - index);
        }
    }
    m_host.NotifyDataChanged(true);
}

void COscilloNotes::AddCommands(CCommandTarget& target)
{
    using namespace ChartCommand;
    // The registered functions hold `this`, so the target must not call them once this object is
    // gone.
    const auto selected = [this] { return Has(m_selected); };
    target.AddCommand(
        BringDescriptionToFront, [this] { BringToFront(m_selected); }, selected);
    target.AddCommand(
        ChartCommand::DeleteDescription, [this] { Delete(m_selected); }, selected);
    target.AddCommand(
        AddDescription, [this] { AddAtContextTime(); }, [this] { return m_scene.GetChartData() && !Has(m_selected); });
    target.AddCommand(
        ChartCommand::EditDescription, [this] { Edit(m_selected); }, selected);
    target.AddCommand(
        DiscardSamplesAfter, [this] { DiscardSamples(true); }, [this] { return CanDiscardSamples(true); });
    target.AddCommand(
        DiscardSamplesBefore, [this] { DiscardSamples(false); }, [this] { return CanDiscardSamples(false); });
}
