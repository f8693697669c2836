#pragma once

#include "comm/link/CommConfig.h"

#include <QColor>

#include <optional>

/// What the status bar shows of the PLC and of the link.
struct tagPlcStatus
{
    QString state;
    /// Invalid while the state is not known. It pulses while the PLC runs.
    QColor lamp;
    QString link;

    bool operator==(const tagPlcStatus&) const = default;
};

/// Takes nothing for a state that is not known, and for a closed link. `forced` counts the elements that the PLC
/// keeps forced.
tagPlcStatus DescribePlcStatus(const std::optional<__PLC_RunningState_struct>& state,
                               const std::optional<__CommConfigInfo_struct>& link, int forced = 0);
