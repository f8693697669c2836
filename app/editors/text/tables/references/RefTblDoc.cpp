/*
 * Looks the project's cross references up anew on each call, and passes a password on when there
 * are any.
 */
#include "app/editors/text/tables/references/RefTblDoc.h"

#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/CRTFileData.h"

CCRTFileData* CRefTblDoc::GetCRTData() const
{
    return Services().module.GetDataCenter().GetCRTData();
}

void CRefTblDoc::SetPassword(const QString& password)
{
    if (CCRTFileData* references = GetCRTData())
        references->SetPassword(password);
}
