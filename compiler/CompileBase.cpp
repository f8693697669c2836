#include "compiler/CompileBase.h"

void CCompileBase::ExecuteCompile()
{
    if (!std::exchange(m_started, true))
        QMetaObject::invokeMethod(this, &CCompileBase::RunAndReport, Qt::QueuedConnection);
}

void CCompileBase::RunAndReport()
{
    std::unique_ptr<QEvent> completion = Run(m_dataCenter);
    if (parent())
        QCoreApplication::postEvent(parent(), completion.release());
    deleteLater();
}
