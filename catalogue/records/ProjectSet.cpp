#include "catalogue/records/ProjectSet.h"

QString tagPulseOutput::DefaultName(int index, int mode)
{
    if (mode == 0)
        return QStringLiteral("Y1%1").arg(index);
    return index % 2 == 0 ? QStringLiteral("Y%1").arg(index + 1) : QString();
}

QString tagPulseOutput::DefaultRegister(int index)
{
    return QStringLiteral("D%1").arg(2000 + 500 * index);
}

void tagPulseOutput::ResetProfile(int index)
{
    StartInput = 0;
    Name = DefaultName(index, Mode);
    DRegister = DefaultRegister(index);
    TransferOff = true;
    Steps = {};
}

tagProjectSet::tagProjectSet()
{
    for (int index = 0; index < PulseOutputCount; ++index)
        PulseOutputs[index].ResetProfile(index);
}
