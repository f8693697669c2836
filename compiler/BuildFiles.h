#pragma once

#include "catalogue/records/FileProp.h"
#include "datamodel/core/files/FileStruct.h"

// The names of the files through which the compiler, the transfer and the shell hand each other their work.

/// "<folder>/<base>~<type>.ql_". The base of a download's parts is the name of the user-code file.
QString PartFilePath(const QString& folder, const QString& base, EnumHardFileType type);

/// The part as an upload leaves it and the rebuild reads it: its base is the folder's own name.
QString UploadedPartPath(const QString& folder, EnumHardFileType type);

/// "<folder>/<caption>.ql_": a ladder with its networks.
QString CompiledLadderPath(const QString& folder, const QString& caption);

/// "<folder>/<caption>.IL", ".LD" or ".SFC": a converted or uploaded unit.
QString UnitFilePath(const QString& folder, const QString& caption, FileType language);

/// Every part and compiled ladder in the folder, as a pattern for g_fDeleteFiles.
QString BuildFilesPattern(const QString& folder);
