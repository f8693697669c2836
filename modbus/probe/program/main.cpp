#include "modbus/probe/FieldProbeApp.h"
#include "modbus/probe/FieldProbeDlg.h"

int main(int argc, char* argv[])
{
    const CFieldProbeApp application(argc, argv);
    CFieldProbeDlg dialog;
    dialog.show();
    return CFieldProbeApp::exec();
}
