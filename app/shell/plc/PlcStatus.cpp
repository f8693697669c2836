#include "app/shell/plc/PlcStatus.h"

#include "app/framework/link/SerialSearch.h"
#include "platform/Clock.h"

#include <QCoreApplication>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PlcStatus)
};

constexpr QRgb StoppedLamp = 0xD93025;
constexpr std::array<QRgb, 4> RunningLamps{0x1E8E3E, 0x34B853, 0x6FE08A, 0x34B853};
constexpr std::chrono::milliseconds LampFrameTime{200};

QString DescribeLink(const __CommConfigInfo_struct& link)
{
    if (link.kind != CommKind::Serial)
        return Texts::tr("UDP %1, port %2").arg(link.remoteAddress).arg(link.remotePort);
    return Texts::tr("COM%1: %2 baud, parity %3, %4 data bits, %5 stop")
        .arg(link.comPort)
        .arg(link.baudRate)
        .arg(ParityName(link.parity))
        .arg(link.dataBits)
        .arg(link.stopBits);
}

} // namespace

tagPlcStatus DescribePlcStatus(const std::optional<__PLC_RunningState_struct>& state,
                               const std::optional<__CommConfigInfo_struct>& link, int forced)
{
    const QString linkText = link ? DescribeLink(*link) : Texts::tr("Not connected");
    tagPlcStatus status{Texts::tr("Not monitoring"), {}, linkText};
    if (state && !state->running) {
        status.state = Texts::tr("PLC stopped");
        status.lamp = StoppedLamp;
    } else if (state) {
        const std::size_t frame = static_cast<std::size_t>(MonotonicNow() / LampFrameTime) % RunningLamps.size();
        status.state = Texts::tr("PLC running");
        status.lamp = RunningLamps[frame];
    }
    if (link && forced > 0)
        status.state = Texts::tr("%1 (%2 forced)").arg(status.state).arg(forced);
    return status;
}
