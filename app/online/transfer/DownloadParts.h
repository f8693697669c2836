#pragma once

#include "app/framework/link/OnlineDialogs.h"
#include "datamodel/core/files/FileStruct.h"

class CDataCenter;

QString DownloadPartPath(const CDataCenter& dataCenter, EnumHardFileType type);

/// Those of the wanted parts whose files exist.
tagPartChoice ExistingParts(const CDataCenter& dataCenter, tagPartChoice wanted = tagPartChoice::All());
