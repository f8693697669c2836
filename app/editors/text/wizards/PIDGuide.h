#pragma once

#include "app/editors/text/wizards/LoopGuide.h"

/// Writes a subroutine that runs a PID loop on every call.
class CDlgPIDGuide : public CLoopGuide<tagPIDSettings>
{
    Q_OBJECT

public:
    explicit CDlgPIDGuide(const tagServices& services, QWidget* parent = nullptr);

protected:
    QString CancelQuestion() const override;
};
