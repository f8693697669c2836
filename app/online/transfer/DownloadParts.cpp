#include "app/online/transfer/DownloadParts.h"

#include "compiler/BuildFiles.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"

QString DownloadPartPath(const CDataCenter& dataCenter, EnumHardFileType type)
{
    return PartFilePath(dataCenter.GetProjectPath(), dataCenter.GetProjectName(), type);
}

tagPartChoice ExistingParts(const CDataCenter& dataCenter, tagPartChoice wanted)
{
    const auto exists = [&](EnumHardFileType type) { return g_fFileExists(DownloadPartPath(dataCenter, type)); };
    return {.program = wanted.program && exists(EnumHardFileType::Program),
            .globalVariables = wanted.globalVariables && exists(EnumHardFileType::GlobalVariables),
            .hardware = wanted.hardware && exists(EnumHardFileType::Hardware),
            .dataBlock = wanted.dataBlock && exists(EnumHardFileType::DataBlock)};
}
