#pragma once

#include "app/shell/settings/ProjectSetPage.h"

/// The watchdog, the scan time and the time for communication.
class CProTimeSet : public CProjectSetPage
{
    Q_OBJECT

public:
    explicit CProTimeSet(tagSheetContext& context);

    bool OnKillActive() override;

private:
    void ShowTimes(const tagProjectSet& settings);

    std::vector<std::pair<quint16 tagProjectSet::*, CRangeField*>> m_fields;
};
