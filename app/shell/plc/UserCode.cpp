/*
 * Cuts a compiled user-code file into its framed parts. One path reads the module number out of
 * the hardware part; the other writes every part to disk for a transfer and returns the download
 * password with the option word. Both begin with ReadParts, so neither gives a result for a file
 * that cannot be decrypted, has a broken frame or lacks the hardware part.
 */
#include "app/shell/plc/UserCode.h"

#include "app/framework/link/OnlineDialogs.h"
#include "compiler/BuildFiles.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

namespace {

using ImageParts = std::map<EnumHardFileType, QByteArray>;

/// Nothing unless every part is whole and the hardware is among them.
std::optional<ImageParts> ReadParts(const QString& userCodePath)
{
    tagUserCode code;
    if (!CUCodeCrypt::UCodeDecrypt(userCodePath, code))
        return std::nullopt;
    ImageParts parts;
    // Frames lie back to back, and each head gives the length of its whole frame. With frames of
    // 40 and 60 bytes, `rest` holds 100 bytes, then 60, then none. The head is checked before its
    // length cuts the view, since first and sliced must not be asked for more than there is.
    for (QByteArrayView rest = code.image; !rest.isEmpty();) {
        CFileStruct frame;
        if (!frame.ReadFileHead(rest) || !CFileStruct::IsIntact(rest))
            return std::nullopt;
        // The bytes are copied with their head, because `code` ends with this function and
        // ReadBody takes the whole frame. A second frame of the same type replaces the first.
        parts[frame.GetFileType()] = rest.first(frame.GetFileLen()).toByteArray();
        rest = rest.sliced(frame.GetFileLen());
    }
    return parts.contains(EnumHardFileType::Hardware) ? std::optional(parts) : std::nullopt;
}

quint16 DownloadOptionsOf(const tagProjectSet& settings, bool projectHasPassword)
{
    const std::pair<quint16, bool> flags[] = {{DownloadOption::HasDownloadPassword, !settings.DownloadPw.isEmpty()},
                                              {DownloadOption::HasUploadPassword, !settings.UploadPw.isEmpty()},
                                              {DownloadOption::HasMonitorPassword, !settings.monitPw.isEmpty()},
                                              {DownloadOption::HasProjectPassword, projectHasPassword}};
    // The four password bits follow the passwords alone, whatever ExpertSet held in them; its
    // other bits pass unchanged.
    quint16 options = settings.ExpertSet;
    for (const auto& [bit, isSet] : flags)
        options = static_cast<quint16>(isSet ? options | bit : options & ~bit);
    return options;
}

} // namespace

std::optional<quint16> ReadUserCodeModel(const QString& userCodePath)
{
    constexpr qsizetype ModuleOffset = 2;
    const std::optional<ImageParts> parts = ReadParts(userCodePath);
    const std::optional<QByteArray> body =
        parts ? CFileStruct().ReadBody(parts->at(EnumHardFileType::Hardware)) : std::nullopt;
    // The number takes bytes 2 and 3 of the body, so a body under 4 bytes gives nothing. Bytes 34
    // 12 read as 0x1234.
    if (!body || body->size() < ModuleOffset + 2)
        return std::nullopt;
    return qFromLittleEndian<quint16>(body->constData() + ModuleOffset);
}

std::optional<tagImageSettings> SplitUserCode(const QString& userCodePath, bool projectHasPassword)
{
    const QString folder = QFileInfo(userCodePath).path();
    // Older parts go before the file is read, so that a failure below cannot leave them to be
    // taken for the new ones.
    RemoveBuildFiles(userCodePath);
    const std::optional<ImageParts> parts = ReadParts(userCodePath);
    if (!parts)
        return std::nullopt;

    // Without a data centre the load stops after the settings and gives false; only an error text means a fault.
    CHDSetData hardware(nullptr);
    hardware.LoadHardwareImage(parts->at(EnumHardFileType::Hardware));
    if (!hardware.GetImageError().isEmpty())
        return std::nullopt;

    // A failed write leaves the parts written before it; they stay until RemoveBuildFiles runs for
    // this path.
    for (const auto& [type, part] : *parts) {
        if (!WriteFileSafely(PartFilePath(folder, g_fGetFileNameFromPath(userCodePath), type), part))
            return std::nullopt;
    }
    const tagProjectSet& settings = *hardware.GetProjectSet();
    return tagImageSettings{settings.DownloadPw, DownloadOptionsOf(settings, projectHasPassword)};
}

QString DescribeUnreadableUserCode(const QString& userCodePath)
{
    return QCoreApplication::translate("UserCode",
                                       "The compiled program \"%1\" is missing or damaged, or its folder cannot be "
                                       "written. Compile the project again.")
        .arg(userCodePath);
}

void RemoveBuildFiles(const QString& userCodePath)
{
    DeleteBuildFiles(userCodePath);
}
