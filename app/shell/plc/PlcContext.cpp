#include "app/shell/plc/PlcContext.h"

#include "app/services/Project.h"
#include "app/services/Prompts.h"

#include <QCoreApplication>

CDataCenter& tagPlcContext::DataCenter() const
{
    return module.GetDataCenter();
}

void tagPlcContext::ReportMissingDialog() const
{
    prompts.Inform(QCoreApplication::translate("PlcContext", "This function is not available yet."));
}
