/*
 * Stores the base data and the mark "DB 1" ahead of the text, which comes last.
 */
#include "datamodel/core/units/DBFileData.h"

void CDBFileData::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    TransferMark(archive, "DB 1");
    SerializeText(archive);
}
