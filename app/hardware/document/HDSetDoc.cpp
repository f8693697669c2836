/*
 * Fetches the configuration from the data centre at each call and caches nothing.
 */
#include "app/hardware/document/HDSetDoc.h"

#include "datamodel/core/DataCenter.h"

CHDSetData* CQLHDSetDoc::GetHDSetData() const
{
    return Services().module.GetDataCenter().GetHDSetDataPtr();
}
