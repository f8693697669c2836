#pragma once

#include "app/shell/settings/ProjectSetPage.h"

/// The bits of the PLC's option word that have nothing to do with security.
class CProSeniorSet : public CProjectSetPage
{
    Q_OBJECT

public:
    explicit CProSeniorSet(tagSheetContext& context);

    bool OnSetActive() override;
    bool OnKillActive() override;

private:
    QCheckBox* m_battery;
};
