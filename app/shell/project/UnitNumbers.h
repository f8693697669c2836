#pragma once

// How the units of a project are numbered.

#include "catalogue/records/FileProp.h"

/// The ids of one kind of unit: `first` plus its number.
struct tagIdRange
{
    int first;
    int count;
};

namespace UnitIds {
inline constexpr tagIdRange MonitorTables{5, 8};
inline constexpr tagIdRange MainPrograms{16, 16};
inline constexpr tagIdRange Subroutines{32, 64};
inline constexpr tagIdRange Interrupts{96, 100};
inline constexpr tagIdRange MonitorCharts{256, 8};
inline constexpr tagIdRange VisualPanels{512, 512};
inline constexpr int PanelImages = 272;
/// Interrupt routines without a source count down from here.
inline constexpr int UnnumberedInterruptBase = 10000;
} // namespace UnitIds

/// Added to the POUID of a subroutine that a wizard made.
inline constexpr int WizardMark = 256;

/// Main programs and subroutines are numbered without gaps, in an order that the user chooses.
inline bool IsOrderedByUser(const tagFileProp& unit)
{
    return unit.ProgType == ProgType::Main || unit.ProgType == ProgType::Subroutine;
}

inline QString InterruptCaption(const QString& name, int source)
{
    return name + u'_' + QString::number(source);
}

/// The POUID without the wizard's mark.
inline int ProgramNumber(const tagFileProp& unit)
{
    return unit.ProgType == ProgType::Subroutine && unit.POUID >= WizardMark ? unit.POUID - WizardMark : unit.POUID;
}
