/*
 * Remembers the traits of each command and turns them, together with the current state, into the
 * sentence that explains a refusal. The rows must be added before the question is asked.
 */
#include "app/shell/frame/Refusals.h"

#include "app/services/Online.h"

#include <QCoreApplication>

void CRefusals::AddRows(std::span<const tagCommandInfo> rows)
{
    for (const tagCommandInfo& row : rows)
        m_traits[row.command] = row.traits;
}

QString CRefusals::WhyRefused(Command command, const IShellState& state, bool projectOpen) const
{
    const auto found = m_traits.find(command);
    // An unknown command counts as having no traits, so it gets no reason.
    const int traits = found == m_traits.end() ? 0 : found->second;
    if (!projectOpen && (traits & tagCommandInfo::NeedsProject))
        return QCoreApplication::translate("Refusals", "Open or create a project first (File > Open Project, Ctrl+O, "
                                                       "or File > New Project, Ctrl+N).");
    if (!(traits & tagCommandInfo::WaitsForIdle))
        return {};
    // Comes before the monitoring test, so a pending action is named when both apply.
    if (state.IsActionPending())
        return QCoreApplication::translate("Refusals", "Not until the operation under way has ended. Ctrl+B cancels "
                                                       "a wait for the PLC.");
    if (state.IsMonitoring())
        return QCoreApplication::translate("Refusals", "Not while monitoring. End monitoring first (Debug > Monitor, "
                                                       "Ctrl+M).");
    return {};
}
