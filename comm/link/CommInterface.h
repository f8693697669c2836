#pragma once

#include "comm/link/CommConfig.h"
#include "comm/link/CommRecords.h"

#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace plclink {
class CCommandDispatcher;
struct tagCall;
} // namespace plclink

/// The one link to the PLC. Commands are queued and run one after another on the library's worker thread.
///
/// Every PLC_ function begins with the same arguments:
/// - `async`: false waits for the result. Timers, painting and posted events go on meanwhile, so calls may nest;
///   keyboard and mouse input is held back until afterwards. True copies the input, returns `Queued` and reports to
///   `window` with the events of CommEvents.h.
/// - `priority`: lower runs first, equal in the order of the calls.
/// - `attempts`: how often each frame is tried in all; 1 is no repeat, and 0 fails.
/// - `reserved`: not used.
/// - `window`: held weakly; may be null.
///
/// An output pointer may be null. A synchronous call writes through it whatever the result, an asynchronous one never.
/// A request that the protocol cannot carry gives `Failed` with nothing sent. Ctrl+B cancels the running command and
/// every command queued before the press, so that the parts of one operation go together: what they have not sent yet
/// is never sent, and a command that may change the PLC and had gone out gives `Unconfirmed` unless the PLC's answer
/// was already there. Commands queued after the press run as usual, unless the key is still held.
class CCommInterface
{
public:
    /// Starts the worker. Call it on the user-interface thread; calling it again does nothing.
    static bool Initialize();
    /// Ends the waiting commands with `Cancelled`, lets the running one finish and closes the link. Every window has
    /// had its events when this returns.
    static bool UnInitialize();

    /// Refused while a link of the same kind is open. An open link of the other kind is replaced by an open one.
    static bool SetConfigurationOfCommumicator(const __CommConfigInfo_struct* config);
    /// Waits for the running command.
    static bool OpenCommumicator(bool open);
    /// These two never wait for a command.
    static bool GetConfigurationOfCommumicator(__CommConfigInfo_struct* config);
    static bool IsCommumicatorOpened();
    /// Once for each time the link is opened, and never waiting: the first answer of the PLC that came later than the
    /// link waited for it. The link then waits longer after a command that ended without its answer, so that the
    /// late answer never answers the next one; a longer time-out serves such a PLC better.
    static std::optional<tagLateAnswer> TakeLateAnswer();

    /// The address of the first wired or wireless adapter.
    static bool GetLocalEthernetAddress(QString& address);

    /// The presses of Ctrl+B so far. An operation of several commands notes them as it begins and gives up before its
    /// next command once `IsCancelPressedSince` says so: a press between two of its commands is in none of them.
    static quint64 CancelPresses();
    static bool IsCancelPressedSince(quint64 presses);

    /// A further way to cancel besides Ctrl+B, asked on the worker thread every 16 ms of a wait. Empty removes it.
    static void SetCancelHook(std::function<bool()> hook);
    /// Called on the calling thread as a synchronous call begins to wait for the command; what it returns lives until
    /// the wait ends. So the caller can tell the user what the program waits for. Empty removes it.
    using WaitNotice = std::function<std::shared_ptr<void>(PlcCommand command)>;
    static void SetWaitNotice(WaitNotice notice);

    /// Sends the file's 1 to 65535 bytes.
    static __EnumCommResult PLC_DownloadProgram(bool async, int priority, quint32 attempts, quint32 reserved,
                                                QObject* window, const __PLC_DownloadProgram_In_struct* input);
    /// Receives a part into the file.
    static __EnumCommResult PLC_UploadProgram(bool async, int priority, quint32 attempts, quint32 reserved,
                                              QObject* window, const __PLC_DownloadProgram_In_struct* input);
    /// `Refused` when the PLC will not run.
    static __EnumCommResult PLC_ExecuteSingle(bool async, int priority, quint32 attempts, quint32 reserved,
                                              QObject* window, const __PLC_ExecuteSingle_In_struct* input);
    /// `NotQueued` while any command waits.
    static __EnumCommResult PLC_Heartbeat(bool async, int priority, quint32 attempts, quint32 reserved,
                                          QObject* window);
    static __EnumCommResult PLC_ReadClock(bool async, int priority, quint32 attempts, quint32 reserved, QObject* window,
                                          __PLC_ReadClock_Out_struct* output);
    static __EnumCommResult PLC_WriteClock(bool async, int priority, quint32 attempts, quint32 reserved,
                                           QObject* window, const __PLC_ReadClock_Out_struct* input);
    static __EnumCommResult PLC_ReadInfo(bool async, int priority, quint32 attempts, quint32 reserved, QObject* window,
                                         __PLC_ReadInfo_Out_struct* output);
    /// `NotQueued` while another one waits.
    static __EnumCommResult PLC_ReadState(bool async, int priority, quint32 attempts, quint32 reserved, QObject* window,
                                          __PLC_RunningState_struct* output);
    /// Up to 125 words.
    static __EnumCommResult PLC_ReadElements(bool async, int priority, quint32 attempts, quint32 reserved,
                                             QObject* window, const __PLC_ReadElements_In_struct* input,
                                             __PLC_ReadElements_Out_struct* output);
    /// Up to 255 elements. The output is a copy of the input.
    static __EnumCommResult PLC_WriteElements(bool async, int priority, quint32 attempts, quint32 reserved,
                                              QObject* window, const __PLC_WriteElements_In_struct* input,
                                              __PLC_WriteElements_In_struct* output);
    /// As many as fit one frame: 47 bits, 39 words or 29 double words.
    static __EnumCommResult PLC_ForceElements(bool async, int priority, quint32 attempts, quint32 reserved,
                                              QObject* window, const __PLC_WriteElements_In_struct* input,
                                              __PLC_WriteElements_In_struct* output);
    /// Up to 59 elements. A synchronous call outputs only the second list.
    static __EnumCommResult PLC_FreeForceElements(bool async, int priority, quint32 attempts, quint32 reserved,
                                                  QObject* window, const __PLC_FreeForceElements_In_struct* input,
                                                  __PLC_FreeForceElements_In_struct* output);
    static __EnumCommResult PLC_ReadForceElements(bool async, int priority, quint32 attempts, quint32 reserved,
                                                  QObject* window, __PLC_ReadForceElements_Out_struct* output);
    static __EnumCommResult PLC_WriteWatchElements(bool async, int priority, quint32 attempts, quint32 reserved,
                                                   QObject* window, const __PLC_WriteWatchElements_In_struct* input);
    static __EnumCommResult PLC_WriteWatchElements2(bool async, int priority, quint32 attempts, quint32 reserved,
                                                    QObject* window, const __PLC_WriteWatchElements2_In_struct* input);
    /// `NotQueued` while another one waits.
    static __EnumCommResult PLC_ReadWatchElements(bool async, int priority, quint32 attempts, quint32 reserved,
                                                  QObject* window, __PLC_ReadWatchElements_Out_struct* output);
    static __EnumCommResult PLC_WriteElementEdge(bool async, int priority, quint32 attempts, quint32 reserved,
                                                 QObject* window, const __PLC_WriteElementEdge_In_struct* input);
    /// Only `Done` grants access; a wrong password gives `PasswordRejected`.
    static __EnumCommResult PLC_VerifyPassword(bool async, int priority, quint32 attempts, quint32 reserved,
                                               QObject* window, const __PLC_VerifyPassword_In_struct* input);
    /// `ProgramDiffers` when the PLC holds another program.
    static __EnumCommResult PLC_VerifyProgram(bool async, int priority, quint32 attempts, quint32 reserved,
                                              QObject* window, const __PLC_VerifyProgram_In_struct* input);
    static __EnumCommResult PLC_ReadSerialSetting(bool async, int priority, quint32 attempts, quint32 reserved,
                                                  QObject* window, __SerialPort_Setting_struct* output);
    static __EnumCommResult PLC_WriteSerialSetting(bool async, int priority, quint32 attempts, quint32 reserved,
                                                   QObject* window, const __SerialPort_Setting_struct* input);
    static __EnumCommResult PLC_ReadNetworkInfo(bool async, int priority, quint32 attempts, quint32 reserved,
                                                QObject* window, __PLC_NetworkInfo_struct* output);
    static __EnumCommResult PLC_WriteNetworkInfoByNetwork(bool async, int priority, quint32 attempts, quint32 reserved,
                                                          QObject* window, const __PLC_NetworkInfo_struct* input);
    static __EnumCommResult PLC_WriteNetworkInfoBySerialPort(bool async, int priority, quint32 attempts,
                                                             quint32 reserved, QObject* window,
                                                             const __PLC_NetworkInfo_struct* input);
    static __EnumCommResult PLC_WritePLCMachineNumber(bool async, int priority, quint32 attempts, quint32 reserved,
                                                      QObject* window,
                                                      const __PLC_WritePLCMachineNumber_In_struct* input);

private:
    CCommInterface();
    ~CCommInterface();

    static CCommInterface& Instance();
    bool IsCancelled();
    std::shared_ptr<void> NoticeWait(PlcCommand command);

    /// `input` is nothing or one pointer; `output` is a pointer or `nullptr`.
    template <typename Command>
    static __EnumCommResult Issue(const plclink::tagCall& call, auto output, const auto*... input);

    std::mutex m_hookMutex;
    std::function<bool()> m_cancelHook;
    /// Apart from the hook's, which the worker holds while it asks the hook.
    std::mutex m_noticeMutex;
    WaitNotice m_waitNotice;
    std::unique_ptr<plclink::CCommandDispatcher> m_dispatcher;
};
