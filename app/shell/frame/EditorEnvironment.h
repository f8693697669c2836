#pragma once

#include "app/services/Windows.h"
#include "datamodel/core/GDIItems.h"

/// The drawing resources and the overwrite mode that all program editors share.
class CEditorEnvironment : public IEditorEnvironment
{
public:
    CEditorEnvironment();
    ~CEditorEnvironment() override;
    Q_DISABLE_COPY_MOVE(CEditorEnvironment)

    /// Takes the colours from the settings.
    void LoadDrawingResources();

    CGDIItems& GetGDIItems() override { return m_items; }
    bool GetOverwriteMode() const override { return m_overwrite; }
    void SetOverwriteMode(bool overwrite) override { m_overwrite = overwrite; }

private:
    CGDIItems m_items;
    bool m_overwrite = true;
};
