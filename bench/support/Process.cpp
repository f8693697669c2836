/*
 * Asks Linux for the memory and processor time of a process, given its id.
 */
#include "bench/support/Process.h"

#include <QFile>

#include <ctime>

double ResidentKilobytes(qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    status.open(QIODevice::ReadOnly);
    // Takes the text between the label and the next "kB": "VmRSS: 5120 kB" gives 5120. A status
    // without that label gives 0.
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble();
}

double ProcessorSeconds(qint64 processId)
{
    clockid_t clock{};
    timespec used{};
    if (::clock_getcpuclockid(static_cast<pid_t>(processId), &clock) != 0 || ::clock_gettime(clock, &used) != 0)
        qFatal("Process %lld has ended.", processId);
    // 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}
