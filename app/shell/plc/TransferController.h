#pragma once

#include "app/shell/plc/PlcContext.h"

#include <QCoreApplication>

class CBuildController;
class CMonitorService;
class CPlcAccess;
class CPlcConnection;
class CPlcControl;
struct tagPlcModel;
struct tagPOURecord;

enum class DownloadKind {
    /// The user chooses the parts. In online edit only the program goes, to a running PLC.
    Chosen = 4,
    /// Stops the PLC unasked, sends everything, then runs and monitors it.
    AllAndRun = 9,
};

/// Download and upload. A program goes only to the model that it was compiled for, and the PLC is started only when
/// all of it has arrived.
class CTransferController
{
    Q_DECLARE_TR_FUNCTIONS(CTransferController)

public:
    CTransferController(const tagPlcContext& context, CPlcConnection& connection, CPlcAccess& access,
                        CPlcControl& control, CBuildController& build, const CMonitorService& monitor);

    /// Without a project it asks for a user-code file and downloads that.
    void Download(DownloadKind kind);
    /// Into a new project, which is gone again unless the transfer is complete.
    void Upload();

private:
    /// A transfer must not rely on a mode that the PLC may have left. Says `refusal` when the PLC has not left it.
    bool EndLeftoverOnlineEdit(const QString& refusal);
    bool ModelMatches(const tagPlcModel& plc, const tagPlcModel& program) const;
    bool ModelMatchesProject(const tagPlcModel& plc) const;
    bool ModelMatchesUserCode(const tagPlcModel& plc, const QString& path) const;
    bool PreparePlc(DownloadKind kind);
    /// Notes whether it stopped the PLC, or sent a stop that the PLC did not confirm.
    bool StopPLCIfRunning(bool ask);
    enum class Ending { StopFailed, NothingSent, Incomplete, Complete };
    /// A PLC that the download stopped is not left so without a word: this says how the download ended, and offers
    /// to run the PLC again.
    void OfferToRunStoppedPlc(Ending ending);
    void EndChosenDownload(bool complete);
    bool ShouldCompile(DownloadKind kind) const;
    void OnCompiledForDownload(DownloadKind kind, bool onlineEdit);
    void DownloadUserCodeFile(const tagPlcModel& plc);
    /// Gives the image's option word once the parts are written and the PLC has granted access.
    std::optional<quint16> PrepareParts(const QString& userCodePath);
    /// Whether everything arrived. `onlineEdit` is the mode in which the user asked for the download.
    bool ContinueDownload(bool allParts, bool onlineEdit);
    bool SendParts(tagPartChoice parts, bool noFinalStep = false);

    void DiscardUploadProject(bool keepMessages = false);
    void OnUploadRebuilt(bool succeeded);
    void TakeUploadedUnits();
    bool TakeUploadedUnit(const tagPOURecord& record);

    const tagPlcContext& m_context;
    CPlcConnection& m_connection;
    CPlcAccess& m_access;
    CPlcControl& m_control;
    CBuildController& m_build;
    const CMonitorService& m_monitor;
    /// Whether this download stopped a running PLC, and whether it then began to send.
    bool m_stoppedPlc = false;
    bool m_stopUnconfirmed = false;
    bool m_transferBegun = false;
};
