#pragma once

#include "app/editors/text/tables/form/TableDoc.h"

class CCRTFileData;

/// The document of a table that only shows the project's cross references.
class CRefTblDoc : public CTableDoc
{
public:
    using CTableDoc::CTableDoc;

    /// Null when the project has none.
    CCRTFileData* GetCRTData() const;
    void SetPassword(const QString& password) override;
};

class CCrossRefTblDoc : public CRefTblDoc
{
public:
    using CRefTblDoc::CRefTblDoc;

    void SetAddressingWay(bool /*symbols*/) override { UpdateAllViews(); }
};

using CElemUseRefTblDoc = CRefTblDoc;
