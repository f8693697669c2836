#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QPageLayout;
class QPagedPaintDevice;

/// Registers the defaults of the library's own settings.
void InitQLResourceDLL();

/// The folder of the module descriptions.
QString g_fGetConfigPath();

bool g_fFileExists(const QString& path);
bool g_fDirExists(const QString& path);

/// The last component of the path, after a slash or a backslash, without its extension.
QString g_fGetFileNameFromPath(const QString& path);

/// Deletes the files that match "folder/name", where only `*` and `?` in the name are wildcards. Gives the path of
/// the first file that could not be deleted, else an empty text. A pattern without a folder deletes nothing.
QString g_fDeleteFiles(const QString& pattern);

/// True when the file is gone afterwards.
bool g_fSafeDelFile(const QString& path);

/// The file's bytes and one zero byte; false when it cannot be read or is empty.
bool GetFileDataFromFile(const QString& path, QByteArray& data);

/// The bytes of the resource ":/<type>/<name>".
bool GetFileDataFromResource(const QString& name, const QString& type, QByteArray& data);

/// Holds the calling thread up, without handling events.
void g_Delay(double seconds);

/// A device that measures like a printer with this page and keeps nothing, for counting pages. Null when the layout
/// is not valid.
std::unique_ptr<QPagedPaintDevice> g_fSimulatePrintDC(const QPageLayout& layout, int dotsPerInch);
