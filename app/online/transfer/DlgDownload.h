#pragma once

#include "app/framework/link/OnlineDialogs.h"

#include <QDialog>

class CDataCenter;
class QCheckBox;
class QPushButton;

/// Lets the user choose among the parts that the last compile made, and shows the options that go with them.
class CDlgDownload : public QDialog
{
    Q_OBJECT

public:
    /// See DownloadOption for the option word.
    CDlgDownload(quint16 options, const CDataCenter& dataCenter, QWidget* parent = nullptr);

    tagPartChoice GetChoice() const;

private:
    QWidget* CreatePartGroup();
    QWidget* CreateOptionGroup(quint16 options);
    void OnProgramToggled(bool chosen);
    void UpdateDownloadButton();
    void SetExpanded(bool expanded);

    const tagPartChoice m_existing;
    QCheckBox* m_program = nullptr;
    QCheckBox* m_globalVariables = nullptr;
    QCheckBox* m_hardware = nullptr;
    QCheckBox* m_dataBlock = nullptr;
    QWidget* m_options = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_expand = nullptr;
};
