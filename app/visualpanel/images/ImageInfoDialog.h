#pragma once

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

    void LoadPicture(const QString& path);
    void SavePicture(const QString& path);
    void AddState(int id);
    void DeleteState();
    void ChangeStateID();

    void accept() override;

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
};
