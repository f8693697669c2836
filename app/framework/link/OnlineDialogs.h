#pragma once

#include "comm/link/CommRecords.h"

#include <functional>
#include <optional>

class QWidget;

enum class TransferMode { Download = 10, Upload = 26 };

/// The parts of a program image that a transfer moves.
struct tagPartChoice
{
    /// The user code and the information on its units.
    bool program = false;
    bool globalVariables = false;
    bool hardware = false;
    bool dataBlock = false;

    static constexpr tagPartChoice All() { return {true, true, true, true}; }
    bool operator==(const tagPartChoice&) const = default;
};

/// The bits of the option word that a download shows. The first three are those of the project's `ExpertSet`.
namespace DownloadOption {
inline constexpr quint16 BoundToPlc = 1 << 0;
inline constexpr quint16 FirstSecurityOption = 1 << 1;
inline constexpr quint16 SecondSecurityOption = 1 << 4;
inline constexpr quint16 HasDownloadPassword = 1 << 2;
inline constexpr quint16 HasUploadPassword = 1 << 3;
inline constexpr quint16 HasMonitorPassword = 1 << 5;
inline constexpr quint16 HasProjectPassword = 1 << 6;

/// What every window calls one of these bits.
QString Label(quint16 bit);
} // namespace DownloadOption

/// The dialogs of the roads to the PLC. Each function runs its dialog to the end.
struct tagOnlineDialogs
{
    /// These three give nothing when the user cancels.
    std::function<std::optional<tagPartChoice>(quint16 options, QWidget* parent)> chooseDownload;
    /// Gives a choice only once the PLC has granted access.
    std::function<std::optional<tagPartChoice>(QWidget* parent)> chooseUpload;
    std::function<std::optional<QString>(const QString& subject, QWidget* parent)> askPassword;

    /// Whether all of it was moved. A failure has been shown.
    std::function<bool(TransferMode mode, tagPartChoice parts, bool noFinalStep, QWidget* parent)> transfer;
    std::function<bool(QWidget* parent)> confirmByCode;

    std::function<void(QWidget* parent)> communicationSettings;
    std::function<void(QWidget* parent)> addressOverSerial;
    std::function<void(QWidget* parent)> addressOverNetwork;

    // The shell has connected, and has read what the dialog is to show.
    std::function<void(const __PLC_ReadInfo_Out_struct& information, QWidget* parent)> plcInformation;
    std::function<void(const __PLC_ReadClock_Out_struct& clock, QWidget* parent)> plcClock;
    std::function<void(QWidget* parent)> readWriteRegisters;
};
