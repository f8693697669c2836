#pragma once

#include <QCoreApplication>

#include <memory>

class CDataCenter;
class CDiagnostics;

/// One run of the compiler or the converter. Create it with `new`, start it and forget it: it frees itself.
///
/// The project's data has no locks, so the work is done on the caller's thread, from the event loop. The messages go
/// to the compile page, and the window gets exactly one event when the run has ended, well or badly. A run whose
/// window goes first goes with it, so the window must not outlive the data centre.
class CCompileBase : public QObject
{
public:
    /// Returns at once. Calling it again does nothing.
    void ExecuteCompile();

protected:
    CCompileBase(QObject* window, CDataCenter& dataCenter) : QObject(window), m_dataCenter(dataCenter) {}

    /// Does the work and gives the event that tells how it ended.
    virtual std::unique_ptr<QEvent> Run(CDataCenter& dataCenter) = 0;

    /// False, and reported, without a folder and the queryers of a model.
    static bool CheckProjectIsOpen(const CDataCenter& dataCenter, CDiagnostics& log);

private:
    void RunAndReport();

    CDataCenter& m_dataCenter;
    bool m_started = false;
};
