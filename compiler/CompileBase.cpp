#include "compiler/CompileBase.h"

#include "compiler/Diagnostics.h"
#include "compiler/MessageCodes.h"
#include "compiler/verify/LineChecker.h"
#include "datamodel/core/DataCenter.h"

void CCompileBase::ExecuteCompile()
{
    if (!std::exchange(m_started, true))
        QMetaObject::invokeMethod(this, &CCompileBase::RunAndReport, Qt::QueuedConnection);
}

bool CCompileBase::CheckProjectIsOpen(const CDataCenter& dataCenter, CDiagnostics& log)
{
    const bool isOpen = CLineChecker::HasModel(dataCenter) && !dataCenter.GetProjectPath().isEmpty();
    if (!isOpen)
        log.Report({MessageCode::NoModel});
    return isOpen;
}

void CCompileBase::RunAndReport()
{
    std::unique_ptr<QEvent> completion = Run(m_dataCenter);
    if (parent())
        QCoreApplication::postEvent(parent(), completion.release());
    deleteLater();
}
