#pragma once

#include "app/online/transfer/link/PortSettingPage.h"
#include "comm/link/CommConfig.h"

#include <optional>

class CTimeoutField;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

/// Connects over UDP to a PLC that is chosen from those on the local networks, or named by its serial number.
class CDlgProPortSettingPageNetwork : public CPortSettingPage
{
    Q_OBJECT

public:
    CDlgProPortSettingPageNetwork(IPlcLink& link, const tagPortSettingControls& controls);

    void OnShown() override;
    void Search() override;
    void Apply() override;

private:
    void CreateList();
    void OnWayChosen();
    QString SerialNumber() const;
    /// Each gives nothing after telling the user why.
    std::optional<__CommConfigInfo_struct> ConfigBySerialNumber(quint32 timeoutMs);
    std::optional<__CommConfigInfo_struct> ConfigFromList(quint32 timeoutMs);
    void OnConnected(__CommConfigInfo_struct config, ConnectionType type);
    void ReportFailure(const QString& text);

    QRadioButton* m_fromList;
    QTreeWidget* m_list;
    QRadioButton* m_bySerialNumber;
    QLineEdit* m_serialNumber;
    CTimeoutField* m_timeout;
    bool m_shown = false;
};
