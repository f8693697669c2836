#include "compiler/image/PartNames.h"

QString PartName(EnumHardFileType type)
{
    switch (type) {
    case EnumHardFileType::Hardware:
        return QCoreApplication::translate("CCompiler", "Hardware configuration");
    case EnumHardFileType::DataBlock:
        return QCoreApplication::translate("CCompiler", "Data block");
    case EnumHardFileType::UnitInfo:
        return QCoreApplication::translate("CCompiler", "Program names and local variables");
    case EnumHardFileType::GlobalVariables:
        return QCoreApplication::translate("CCompiler", "Global variables");
    default:
        return QCoreApplication::translate("CCompiler", "Program");
    }
}
