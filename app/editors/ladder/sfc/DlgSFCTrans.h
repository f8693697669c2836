#pragma once

#include "app/editors/ladder/sfc/SFCElementDialog.h"

/// Edits the comment of a transition.
class CDlgSFCTrans : public CSFCElementDialog
{
    Q_OBJECT

public:
    CDlgSFCTrans(const QString& comment, QWidget* parent);
};
