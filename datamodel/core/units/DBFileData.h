#pragma once

#include "datamodel/core/units/TextFileBase.h"

/// The data block: the initial values of D registers, as text.
class CDBFileData : public CTextFileBase
{
public:
    void Serialize(CArchive& archive) override;
};
