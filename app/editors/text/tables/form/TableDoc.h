#pragma once

#include "app/framework/documents/MDIDocument.h"

/// The document of a table that belongs to the data centre, where its view reads and edits it in place.
class CTableDoc : public CMDIDocument
{
public:
    using CMDIDocument::CMDIDocument;

    void SetFileData(std::shared_ptr<CProFileData> data) override
    {
        const bool replaces = GetFileData() != nullptr;
        CMDIDocument::SetFileData(std::move(data));
        if (replaces)
            UpdateAllViews();
    }
};
