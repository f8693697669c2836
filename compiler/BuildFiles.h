#pragma once

#include "catalogue/records/FileProp.h"
#include "datamodel/core/files/FileStruct.h"

// The names of the files through which the compiler, the transfer and the shell hand each other their work. What the
// user may find of a build lies beside the user-code file; what passes only from one step to the next lies in the
// program's private folder, where it can meet no file of the user's.

/// "<folder>/<base>~<type>.ql_". The base of a download's parts is the name of the user-code file.
QString PartFilePath(const QString& folder, const QString& base, EnumHardFileType type);

/// The part as an upload leaves it and the rebuild reads it: its base is the folder's own name.
QString UploadedPartPath(const QString& folder, EnumHardFileType type);

/// "<caption>.ql_" in the private folder: a ladder with its networks, as the compiler formatted it.
QString CompiledLadderPath(const QString& caption);

/// "<caption>.IL", ".LD" or ".SFC" in the private folder: a converted or uploaded unit. Empty without that folder.
QString UnitFilePath(const QString& caption, FileType language);

/// Deletes what a build, a download or an upload of the user-code file's project wrote: the whole image and the parts
/// beside the file, the parts of an upload into its folder, and the compiled ladders. No other file of the folder,
/// whatever its name. Gives the first file that could not be deleted.
QString DeleteBuildFiles(const QString& userCodePath);
