#pragma once

#include "app/framework/documents/MDIDocument.h"

class CHDSetData;

/// The document of the hardware configuration. It edits the project's CHDSetData in place and owns nothing of it:
/// the data centre and the project do.
class CQLHDSetDoc : public CMDIDocument
{
    Q_OBJECT

public:
    explicit CQLHDSetDoc(const tagServices& services) : CMDIDocument(services) {}

    CHDSetData* GetHDSetData() const;
};
