#pragma once

#include <QDialog>

/// The floating bar of object styles beside a visual panel. The frame makes it once, places it where the user last
/// left it and shows and hides it; the bar itself edits nothing yet.
class CDlgObjectStyleBar : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgObjectStyleBar(QWidget* parent = nullptr);
};
