#pragma once

#include "app/framework/dialogs/DlgInputNumber.h"

/// Asks for a line number. The caller checks that the line exists.
class CDlgGotoLine : public CDlgInputNumber
{
    Q_OBJECT

public:
    explicit CDlgGotoLine(QWidget* parent = nullptr);

    int GetLineNumber() const { return GetValue(); }

    void accept() override;
};
