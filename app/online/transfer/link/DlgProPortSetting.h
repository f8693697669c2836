#pragma once

#include "app/online/transfer/link/PortSettingPage.h"

#include <QDialog>

class QTabWidget;

/// Chooses how the PLC is reached. Its pages try settings out, and hand the link those that worked; the dialog stays
/// open until the user closes it.
class CDlgProPortSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgProPortSetting(IPlcLink& link, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    void showEvent(QShowEvent* event) override;
    CPortSettingPage& CurrentPage() const;
    void OnPageShown();

    QTabWidget* m_tabs;
    tagPortSettingControls m_controls;
    bool m_shown = false;
};
