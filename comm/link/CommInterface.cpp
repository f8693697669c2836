#include "comm/link/CommInterface.h"

#include "comm/link/CommandDispatcher.h"
#include "comm/link/commands/ElementCommands.h"
#include "comm/link/commands/ProgramCommands.h"
#include "comm/link/commands/SettingCommands.h"
#include "platform/network/Adapters.h"

using namespace plclink;

namespace {

void CopyOutput(const CommOutput&, std::nullptr_t) {}

template <typename Record>
void CopyOutput(const CommOutput& output, Record* record)
{
    *record = std::get<Record>(output);
}

void CopyOutput(const CommOutput& output, __PLC_FreeForceElements_In_struct* record)
{
    record->secondElements = std::get<__PLC_FreeForceElements_In_struct>(output).secondElements;
}

} // namespace

CCommInterface::CCommInterface() = default;

CCommInterface::~CCommInterface()
{
    m_dispatcher.reset();
}

CCommInterface& CCommInterface::Instance()
{
    static CCommInterface instance;
    return instance;
}

bool CCommInterface::Initialize()
try {
    CCommInterface& self = Instance();
    if (!self.m_dispatcher)
        self.m_dispatcher = std::make_unique<CCommandDispatcher>([&self] { return self.IsCancelled(); });
    return true;
} catch (const std::exception&) {
    return false;
}

bool CCommInterface::UnInitialize()
{
    // The pointer is null before the dispatcher delivers its last events, so their handlers cannot queue anything.
    Instance().m_dispatcher.reset();
    return true;
}

bool CCommInterface::SetConfigurationOfCommumicator(const __CommConfigInfo_struct* config)
{
    const auto& dispatcher = Instance().m_dispatcher;
    return config && dispatcher && dispatcher->Engine().SetConfiguration(*config);
}

bool CCommInterface::OpenCommumicator(bool open)
{
    const auto& dispatcher = Instance().m_dispatcher;
    return dispatcher && dispatcher->Engine().OpenOrClose(open);
}

bool CCommInterface::GetConfigurationOfCommumicator(__CommConfigInfo_struct* config)
{
    const auto& dispatcher = Instance().m_dispatcher;
    const auto current = config && dispatcher ? dispatcher->Engine().GetConfiguration() : std::nullopt;
    if (current)
        *config = *current;
    return current.has_value();
}

bool CCommInterface::IsCommumicatorOpened()
{
    const auto& dispatcher = Instance().m_dispatcher;
    return dispatcher && dispatcher->Engine().IsOpen();
}

std::optional<tagLateAnswer> CCommInterface::TakeLateAnswer()
{
    const auto& dispatcher = Instance().m_dispatcher;
    return dispatcher ? dispatcher->Engine().TakeLateAnswer() : std::nullopt;
}

bool CCommInterface::GetLocalEthernetAddress(QString& address)
{
    const std::vector<tagNetworkAdapter> adapters = ListNetworkAdapters();
    if (!adapters.empty())
        address = adapters.front().ipAddress;
    return !adapters.empty();
}

quint64 CCommInterface::CancelPresses()
{
    const auto& dispatcher = Instance().m_dispatcher;
    return dispatcher ? dispatcher->CancelKey().Presses() : 0;
}

bool CCommInterface::IsCancelPressedSince(quint64 presses)
{
    const auto& dispatcher = Instance().m_dispatcher;
    return dispatcher && dispatcher->CancelKey().IsPressedSince(presses);
}

void CCommInterface::SetCancelHook(std::function<bool()> hook)
{
    const std::lock_guard lock(Instance().m_hookMutex);
    Instance().m_cancelHook = std::move(hook);
}

void CCommInterface::SetWaitNotice(WaitNotice notice)
{
    const std::lock_guard lock(Instance().m_noticeMutex);
    Instance().m_waitNotice = std::move(notice);
}

bool CCommInterface::IsCancelled()
{
    const std::lock_guard lock(m_hookMutex);
    return m_cancelHook && m_cancelHook();
}

std::shared_ptr<void> CCommInterface::NoticeWait(PlcCommand command)
{
    WaitNotice notice;
    {
        const std::lock_guard lock(m_noticeMutex);
        notice = m_waitNotice;
    }
    // Outside the lock: the notice may do anything, even issue a command.
    return notice ? notice(command) : nullptr;
}

template <typename Command>
__EnumCommResult CCommInterface::Issue(const tagCall& call, auto output, const auto*... input)
{
    CCommandDispatcher* dispatcher = Instance().m_dispatcher.get();
    if (!dispatcher || (!input || ...))
        return __EnumCommResult::Failed;

    std::shared_ptr<CQLCommandBase> command;
    try {
        command = std::make_shared<Command>(*input...);
    } catch (const std::bad_alloc&) {
        return __EnumCommResult::Failed;
    }
    const std::shared_ptr<void> notice = call.async ? nullptr : Instance().NoticeWait(command->GetCommandCode());
    const __EnumCommResult result = dispatcher->Submit(command, call);
    if (!call.async && output != nullptr)
        CopyOutput(command->GetOutput(), output);
    return result;
}

__EnumCommResult CCommInterface::PLC_DownloadProgram(bool async, int priority, quint32 attempts, quint32,
                                                     QObject* window, const __PLC_DownloadProgram_In_struct* input)
{
    return Issue<CPLC_DownloadProgram>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_UploadProgram(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                                   const __PLC_DownloadProgram_In_struct* input)
{
    return Issue<CPLC_UploadProgram>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_ExecuteSingle(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                                   const __PLC_ExecuteSingle_In_struct* input)
{
    return Issue<CPLC_ExecuteSingle>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_Heartbeat(bool async, int priority, quint32 attempts, quint32, QObject* window)
{
    return Issue<CPLC_Heartbeat>({async, priority, attempts, window}, nullptr);
}

__EnumCommResult CCommInterface::PLC_ReadClock(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                               __PLC_ReadClock_Out_struct* output)
{
    return Issue<CPLC_ReadClock>({async, priority, attempts, window}, output);
}

__EnumCommResult CCommInterface::PLC_WriteClock(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                                const __PLC_ReadClock_Out_struct* input)
{
    return Issue<CPLC_WriteClock>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_ReadInfo(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                              __PLC_ReadInfo_Out_struct* output)
{
    return Issue<CPLC_ReadInfo>({async, priority, attempts, window}, output);
}

__EnumCommResult CCommInterface::PLC_ReadState(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                               __PLC_RunningState_struct* output)
{
    return Issue<CPLC_ReadState>({async, priority, attempts, window}, output);
}

__EnumCommResult CCommInterface::PLC_ReadElements(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                                  const __PLC_ReadElements_In_struct* input,
                                                  __PLC_ReadElements_Out_struct* output)
{
    return Issue<CPLC_ReadElements>({async, priority, attempts, window}, output, input);
}

__EnumCommResult CCommInterface::PLC_WriteElements(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                                   const __PLC_WriteElements_In_struct* input,
                                                   __PLC_WriteElements_In_struct* output)
{
    return Issue<CPLC_WriteElements>({async, priority, attempts, window}, output, input);
}

__EnumCommResult CCommInterface::PLC_ForceElements(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                                   const __PLC_WriteElements_In_struct* input,
                                                   __PLC_WriteElements_In_struct* output)
{
    return Issue<CPLC_ForceElements>({async, priority, attempts, window}, output, input);
}

__EnumCommResult CCommInterface::PLC_FreeForceElements(bool async, int priority, quint32 attempts, quint32,
                                                       QObject* window, const __PLC_FreeForceElements_In_struct* input,
                                                       __PLC_FreeForceElements_In_struct* output)
{
    return Issue<CPLC_FreeForceElements>({async, priority, attempts, window}, output, input);
}

__EnumCommResult CCommInterface::PLC_ReadForceElements(bool async, int priority, quint32 attempts, quint32,
                                                       QObject* window, __PLC_ReadForceElements_Out_struct* output)
{
    return Issue<CPLC_ReadForceElements>({async, priority, attempts, window}, output);
}

__EnumCommResult CCommInterface::PLC_WriteWatchElements(bool async, int priority, quint32 attempts, quint32,
                                                        QObject* window,
                                                        const __PLC_WriteWatchElements_In_struct* input)
{
    return Issue<CPLC_WriteWatchElements>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_WriteWatchElements2(bool async, int priority, quint32 attempts, quint32,
                                                         QObject* window,
                                                         const __PLC_WriteWatchElements2_In_struct* input)
{
    return Issue<CPLC_WriteWatchElements2>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_ReadWatchElements(bool async, int priority, quint32 attempts, quint32,
                                                       QObject* window, __PLC_ReadWatchElements_Out_struct* output)
{
    return Issue<CPLC_ReadWatchElements>({async, priority, attempts, window}, output);
}

__EnumCommResult CCommInterface::PLC_WriteElementEdge(bool async, int priority, quint32 attempts, quint32,
                                                      QObject* window, const __PLC_WriteElementEdge_In_struct* input)
{
    return Issue<CPLC_WriteElementEdge>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_VerifyPassword(bool async, int priority, quint32 attempts, quint32,
                                                    QObject* window, const __PLC_VerifyPassword_In_struct* input)
{
    return Issue<CPLC_VerifyPassword>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_VerifyProgram(bool async, int priority, quint32 attempts, quint32, QObject* window,
                                                   const __PLC_VerifyProgram_In_struct* input)
{
    return Issue<CPLC_VerifyProgram>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_ReadSerialSetting(bool async, int priority, quint32 attempts, quint32,
                                                       QObject* window, __SerialPort_Setting_struct* output)
{
    return Issue<CPLC_ReadSerialSetting>({async, priority, attempts, window}, output);
}

__EnumCommResult CCommInterface::PLC_WriteSerialSetting(bool async, int priority, quint32 attempts, quint32,
                                                        QObject* window, const __SerialPort_Setting_struct* input)
{
    return Issue<CPLC_WriteSerialSetting>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_ReadNetworkInfo(bool async, int priority, quint32 attempts, quint32,
                                                     QObject* window, __PLC_NetworkInfo_struct* output)
{
    return Issue<CPLC_ReadNetworkInfo>({async, priority, attempts, window}, output);
}

__EnumCommResult CCommInterface::PLC_WriteNetworkInfoByNetwork(bool async, int priority, quint32 attempts, quint32,
                                                               QObject* window, const __PLC_NetworkInfo_struct* input)
{
    return Issue<CPLC_WriteNetworkInfoByNetwork>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_WriteNetworkInfoBySerialPort(bool async, int priority, quint32 attempts, quint32,
                                                                  QObject* window,
                                                                  const __PLC_NetworkInfo_struct* input)
{
    return Issue<CPLC_WriteNetworkInfoBySerialPort>({async, priority, attempts, window}, nullptr, input);
}

__EnumCommResult CCommInterface::PLC_WritePLCMachineNumber(bool async, int priority, quint32 attempts, quint32,
                                                           QObject* window,
                                                           const __PLC_WritePLCMachineNumber_In_struct* input)
{
    return Issue<CPLC_WritePLCMachineNumber>({async, priority, attempts, window}, nullptr, input);
}
