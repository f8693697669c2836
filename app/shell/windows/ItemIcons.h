#pragma once

#include "catalogue/records/FileProp.h"

#include <QIcon>

/// The small picture of a project's item: a program's shows its program type, any other its file type.
QIcon ItemIcon(const tagFileProp& item);
