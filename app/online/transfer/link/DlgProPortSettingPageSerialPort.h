#pragma once

#include "app/framework/link/SerialSearch.h"
#include "app/online/transfer/link/PortSettingPage.h"

#include <QTimer>

class CTimeoutField;
class QComboBox;

/// Finds a PLC on a serial port, and gives its programming port other line settings.
class CDlgProPortSettingPageSerialPort : public CPortSettingPage
{
    Q_OBJECT

public:
    CDlgProPortSettingPageSerialPort(IPlcLink& link, const tagPortSettingControls& controls);

    void OnShown() override;
    void Search() override;
    void Apply() override;

private:
    /// What the user can do.
    enum class Stage { NoPort, Busy, NotConnected, Connected };

    void hideEvent(QHideEvent* event) override;
    void FillLists();
    void WatchLists();
    void EnterStage(Stage stage);
    void EnterStage(Stage stage, const QString& status);
    void ShowLineSettings(const __CommConfigInfo_struct& config);
    __SerialPort_Setting_struct ChosenLineSettings() const;
    bool IsChosenRateWritable() const;

    void RunSearch();
    LinkOutcome Try(__CommConfigInfo_struct& config);
    QString DescribeFailedSearch(LinkOutcome outcome) const;
    void WriteLineSettings();

    __CommConfigInfo_struct m_settings;
    QComboBox* m_port;
    QComboBox* m_baudRate;
    QComboBox* m_parity;
    QComboBox* m_dataBits;
    QComboBox* m_stopBits;
    CTimeoutField* m_timeout;
    /// Lets the page be painted before a search begins.
    QTimer m_searchTimer;
};
