#pragma once

#include "app/editors/text/wizards/LoopGuide.h"

/// Writes a subroutine that runs a self-tuning temperature loop on every call.
class CDlgTPIDGuide : public CLoopGuide<tagTPIDSettings>
{
    Q_OBJECT

public:
    explicit CDlgTPIDGuide(const tagServices& services, QWidget* parent = nullptr);

protected:
    QString CancelQuestion() const override;
};
