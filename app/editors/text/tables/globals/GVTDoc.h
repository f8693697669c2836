#pragma once

#include "app/framework/documents/MDIDocument.h"

/// The document of the global variable table, which belongs to the data centre and is edited in place.
class CGVTDoc : public CMDIDocument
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
