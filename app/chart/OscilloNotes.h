#pragma once

#include "app/chart/OscilloScene.h"
#include "app/chart/OscilloViewHost.h"

#include <QCoreApplication>

class CCommandTarget;
class IPrompts;

/// The chart's notes at moments of time, and its samples on either side of such a moment, as the user edits them from
/// the time strip and its menu. It keeps which note the commands act on and the moment that the menu was opened at;
/// it asks through the prompts, and has the host edit a note's text, repaint and notify.
class COscilloNotes
{
    // Its texts are the chart window's.
    Q_DECLARE_TR_FUNCTIONS(COscilloChart)

public:
    /// The scene gives the chart data, the time under a point, and the marker that it shows hovered.
    COscilloNotes(IOscilloViewHost& host, IPrompts& prompts, COscilloScene& scene);

    /// Appends a note at that time with the default text. No repaint and no notification.
    void Add(qint64 time);
    /// Asks before adding a note at the moment under x on the time strip, then has its text edited.
    void AddOnTimeStrip(int x);
    /// Has the note's text edited, and notifies when the user accepted it.
    void Edit(int index);
    /// Draws the note above the others.
    void BringToFront(int index);

    /// The note that the commands act on; -1 for none.
    void Select(int index) { m_selected = index; }
    /// The moment that the last menu of the time strip was opened at.
    qint64 ContextTime() const { return m_contextTime; }
    void SetContextTime(qint64 time) { m_contextTime = time; }

    /// Answers the commands of the notes and of discarding samples on the chart's target.
    void AddCommands(CCommandTarget& target);

private:
    COscilloAxisX& Axis() const { return m_scene.GetChartData()->GetAxisX(); }
    CMonitChartData::Curves& Curves() const { return m_scene.GetChartData()->GetCurves(); }

    bool Has(int index) const;
    void Delete(int index);
    void AddAtContextTime();
    bool CanDiscardSamples(bool after) const;
    void DiscardSamples(bool after);

    IOscilloViewHost& m_host;
    IPrompts& m_prompts;
    COscilloScene& m_scene;
    int m_selected = -1;
    qint64 m_contextTime = 0;
};
