#include "compiler/BuildFiles.h"

#include "datamodel/core/SystemFunctions.h"

namespace {

constexpr char BuildFileExtension[] = ".ql_";

} // namespace

QString PartFilePath(const QString& folder, const QString& base, EnumHardFileType type)
{
    return folder + u'/' + base + u'~' + QString::number(int(type)) + BuildFileExtension;
}

QString UploadedPartPath(const QString& folder, EnumHardFileType type)
{
    return PartFilePath(folder, g_fGetFileNameFromPath(folder), type);
}

QString CompiledLadderPath(const QString& folder, const QString& caption)
{
    return folder + u'/' + caption + BuildFileExtension;
}

QString UnitFilePath(const QString& folder, const QString& caption, FileType language)
{
    const char* const extension = language == FileType::LD ? ".LD" : language == FileType::SFC ? ".SFC" : ".IL";
    return folder + u'/' + caption + extension;
}

QString BuildFilesPattern(const QString& folder)
{
    return folder + "/*" + BuildFileExtension;
}
