#pragma once

#include "datamodel/core/files/FileStruct.h"

/// What the messages call the part.
QString PartName(EnumHardFileType type);
