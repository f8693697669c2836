#pragma once

#include <QWidget>

class IPlcLink;
class QLabel;
class QPushButton;
struct __CommConfigInfo_struct;

/// The setting "current_connection_type".
enum class ConnectionType { Serial = 0, BySerialNumber = 1, FromLanList = 2 };

ConnectionType StoredConnectionType();

/// What the communication settings dialog shares with its pages.
struct tagPortSettingControls
{
    QLabel* status;
    QPushButton* search;
    QPushButton* apply;
    QPushButton* close;
};

class CPortSettingPage : public QWidget
{
public:
    CPortSettingPage(IPlcLink& link, const tagPortSettingControls& controls) : m_link(link), m_controls(controls) {}

    /// The page has come to the front, and the dialog's buttons are its own now.
    virtual void OnShown() = 0;
    virtual void Search() = 0;
    virtual void Apply() = 0;

protected:
    /// Makes a configuration that worked the program's.
    void Adopt(const __CommConfigInfo_struct& config, ConnectionType type);

    IPlcLink& m_link;
    const tagPortSettingControls m_controls;
};
