#pragma once

// The user-code file, which a compile leaves, and the part files, which a transfer sends.

#include <QString>

#include <optional>

/// What a download must know of an image.
struct tagImageSettings
{
    QString downloadPassword;
    /// See DownloadOption.
    quint16 options = 0;
};

/// The number of the main module that the file was compiled for; nothing unless the file is whole.
std::optional<quint16> ReadUserCodeModel(const QString& userCodePath);

/// Writes each part of the file's image beside it, in place of older ones. Nothing unless the file is whole and every
/// part could be written.
std::optional<tagImageSettings> SplitUserCode(const QString& userCodePath, bool projectHasPassword);

QString DescribeUnreadableUserCode(const QString& userCodePath);

/// Deletes the part files beside the user-code file and the compiled ladders, and no other file.
void RemoveBuildFiles(const QString& userCodePath);

/// The parts hold the PLC's passwords in the clear, so they go however an operation ends.
class CBuildFilesCleanUp
{
public:
    explicit CBuildFilesCleanUp(QString userCodePath) : m_userCodePath(std::move(userCodePath)) {}
    ~CBuildFilesCleanUp() { RemoveBuildFiles(m_userCodePath); }
    Q_DISABLE_COPY_MOVE(CBuildFilesCleanUp)

private:
    QString m_userCodePath;
};
