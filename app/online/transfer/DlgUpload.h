#pragma once

#include "app/framework/link/OnlineDialogs.h"

#include <QDialog>

class IPlcLink;
class QCheckBox;
class QPushButton;

/// Lets the user choose the parts to fetch. It is accepted only once the PLC has granted access.
class CDlgUpload : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgUpload(IPlcLink& link, QWidget* parent = nullptr);

    /// The global variables go with the program.
    tagPartChoice GetChoice() const;

    void accept() override;

private:
    void UpdateUploadButton();
    bool ObtainAccess();
    bool AskPassword();

    IPlcLink& m_link;
    QCheckBox* m_program;
    QCheckBox* m_hardware;
    QCheckBox* m_dataBlock;
    QPushButton* m_upload;
};
