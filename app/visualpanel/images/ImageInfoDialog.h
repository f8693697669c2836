#pragma once

#include "app/framework/pictures/PictureOrder.h"
#include "platform/Color.h"

#include <QDialog>

class CPictureCtrl;
class CVisualPanelImageInfo;
class CVisualPanelImageState;
class CXColorButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

/// Edits one image of a library: its name and its states, each a picture such as a lamp's "off" and "on".
///
/// States are changed in the image as the user works, so the caller hands a copy and keeps it only after OK; the name
/// is taken on OK. A picture that cannot be read leaves its state as it was. Read-only, for the images of the
/// program's own libraries, it only shows them and saves their pictures to files.
class CDlgImageInfoNT : public QDialog
{
    Q_OBJECT

public:
    static constexpr int QuickStates = 10;

    CDlgImageInfoNT(CVisualPanelImageInfo& image, bool readOnly, QWidget* parent = nullptr);

    /// The state shown, or -1.
    int GetCurrentStateID() const { return m_currentStateId; }

    /// The picture is read off the window's thread; pictureLoaded tells when it is in the state, and a message when
    /// it cannot be.
    void LoadPicture(const QString& path);
    bool IsLoadingPicture() const { return m_loading > 0; }
    void SavePicture(const QString& path);
    void AddState(int id);
    void DeleteState();
    void ChangeStateID();

    void accept() override;

signals:
    void pictureLoaded();

protected:
    /// A click on the picture picks its transparent colour.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareFields();
    void LayOut();
    void ConnectFields();
    void ApplyTransparentColor(tagColor color);
    QWidget* CreateProperties();
    QMenu* CreateStateMenu();
    CVisualPanelImageState* CurrentState() const;
    void FillStates(int selectId);
    void ShowSelection();
    void ShowState();
    void ShowTransparency();
    void ClearProperties();
    void ShowFault(PictureFault fault);
    void TakePicture(const QString& path, int id, const CVisualPanelImageState* picture, PictureFault fault);
    void TellNotLoaded(const QString& path, const QString& reason);
    static QString FaultText(PictureFault fault);
    void ChoosePictureFile();
    void ChooseSaveFile();

    CVisualPanelImageInfo& m_image;
    const bool m_readOnly;
    int m_currentStateId = -1;
    QLineEdit* m_fullName;
    QLineEdit* m_name;
    QListWidget* m_states;
    CPictureCtrl* m_picture;
    QLineEdit* m_mimeType;
    QLineEdit* m_size;
    QLineEdit* m_bits;
    QLineEdit* m_dataSize;
    QCheckBox* m_transparent;
    CXColorButton* m_transparentColor;
    QLabel* m_colorText;
    QPushButton* m_load;
    QPushButton* m_stateMenu;
    QPushButton* m_delete;
    QMenu* m_menu;
    QLabel* m_fault;
    int m_loading = 0;
};
