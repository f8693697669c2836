#pragma once

#include "datamodel/core/chart/OscilloAxisX.h"

/// What the chart's view model asks of the window that shows it.
class IOscilloViewHost
{
public:
    virtual ~IOscilloViewHost() = default;

    /// A full repaint lays the chart out again and draws its static part anew.
    virtual void RequestRepaint(bool full) = 0;
    /// The time window, the ranges, the notes or the samples changed; told after the current event.
    virtual void NotifyDataChanged(bool modified) = 0;
    /// Lets the user edit the note's text; true when they accepted it.
    virtual bool EditDescription(tagTimeDescription& note) = 0;
};
