/*
 * Gives the program's version, taken from the RER_VERSION macro, and its folder.
 */
#include "platform/Program.h"

#include <QCoreApplication>

QVersionNumber ProgramVersion()
{
    return QVersionNumber(RER_VERSION);
}

QString ProgramVersionText()
{
    const QVersionNumber version = ProgramVersion();
    // The minor number is padded to two digits: 1.2.3 gives "V1.02.3".
    return QString::asprintf("V%d.%02d.%d", version.majorVersion(), version.minorVersion(), version.microVersion());
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}
