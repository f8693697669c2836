#pragma once

#include "catalogue/records/DataType.h"
#include "comm/link/CommConfig.h"

#include <optional>
#include <vector>

class CForceTable;

/// What the application is busy with. A synchronous PLC call or a modal dialog may change it: ask again afterwards.
class IShellState
{
public:
    virtual ~IShellState() = default;

    virtual bool IsMonitoring() const = 0;
    /// Online edit: programs may be changed while they are monitored.
    virtual bool IsInOutOnline() const = 0;
    /// A compile, a conversion or a transfer is under way.
    virtual bool IsActionPending() const = 0;

    bool IsLockedByMonitor() const { return IsMonitoring() && !IsInOutOnline(); }
    bool IsIdle() const { return !IsActionPending() && !IsMonitoring() && !IsInOutOnline(); }
};

/// A watched element.
struct _PLCElementTag
{
    QString name;
    DataType type = DataType::None;

    bool operator==(const _PLCElementTag&) const = default;
};

/// Live values, writing and forcing. Every name here has X and Y in decimal, as the PLC does (g_fDecimalAddress).
class IMonitor
{
public:
    virtual ~IMonitor() = default;

    /// Replaces what the owner watches. An owner removes its elements before it goes.
    virtual void SetMonitorElements(const void* owner, const std::vector<_PLCElementTag>& elements) = 0;
    void RemoveMonitorElements(const void* owner) { SetMonitorElements(owner, {}); }

    /// The latest value, when there is one. CRHVEventUpdateMonitBuffer tells of new ones.
    virtual std::optional<QString> GetMonitorValue(const _PLCElementTag& element) const = 0;
    /// Whether the very last read brought a value for it.
    virtual bool HasMonitorValue(const _PLCElementTag& element) const = 0;

    virtual const CForceTable& GetForceTable() const = 0;
    virtual void FreeAllForcedElements() = 0;

    // These return at once; the outcome reaches the force table and the output pane.
    virtual void WriteElements(const __PLC_WriteElements_In_struct& request) = 0;
    virtual void ForceElements(const __PLC_WriteElements_In_struct& request) = 0;
    virtual void FreeForcedElements(const __PLC_FreeForceElements_In_struct& request) = 0;
};

class IPlcLink
{
public:
    virtual ~IPlcLink() = default;

    /// Opens the link if it is closed. A failure has been shown to the user.
    virtual bool ConnectPLC() = 0;

    virtual __CommConfigInfo_struct GetCommConfig() const = 0;
    virtual void SetCommConfig(const __CommConfigInfo_struct& config) = 0;
    virtual void SaveCommConfig() = 0;

    /// Whether the PLC lets us change it; may ask for its download password.
    virtual bool VerifyPLCPassword() = 0;
    /// The upload password that a PLC last accepted in this run.
    virtual std::optional<QString> GetUploadPassword() const = 0;
    virtual void RememberUploadPassword(const QString& password) = 0;

    // These wait for the PLC with the events running: a window that calls them may have closed when they return.
    /// Sends an edge to one element (__PLC_WriteElementEdge_In_struct).
    virtual __EnumCommResult WriteElementEdge(const __PLC_WriteElementEdge_In_struct& request) = 0;
    /// Makes the elements the PLC's watch list and reads their values, in the same order. Monitoring uses that list
    /// too: call it only while the PLC is not monitored.
    virtual __EnumCommResult ReadWatchElements(const std::vector<__PLC_Element_struct>& elements,
                                               __PLC_ReadWatchElements_Out_struct& reply) = 0;

    /// Files the outcome of an operation in the output pane.
    virtual void ReportCommResult(__EnumCommResult result, const QString& operation,
                                  const QStringList& details = {}) = 0;
};
