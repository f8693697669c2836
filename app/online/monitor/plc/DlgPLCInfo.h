#pragma once

#include "catalogue/records/PLCInfo.h"

#include <QDialog>

/// One snapshot of what the PLC says about itself and its modules.
class CDlgPLCInfo : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgPLCInfo(const tagPLCInfo& info, QWidget* parent = nullptr);
};
