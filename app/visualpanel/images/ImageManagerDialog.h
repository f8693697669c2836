#pragma once

#include "app/visualpanel/sheets/ShapeButton.h"

#include <QDialog>

#include <functional>

class CVisualPanelImageInfo;
class CVisualPanelImageLib;
class CVisualPanelResourceManager;
class QComboBox;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

/// Browses the image libraries and edits the project's own: creates, renames, deletes, imports and exports them, and
/// adds, edits and deletes their images. The program's libraries are shown read-only.
///
/// Edits reach the libraries at once and stay after Cancel; LibrariesChanged then tells the caller to mark the
/// project modified and to let go of the pictures it keeps. A library file that does not load changes nothing, and a
/// failed export leaves any old file as it was and says so.
class CDlgImageManagerNT : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ThumbnailExtent = 100;
    static constexpr int StateCount = 256;
    /// The states that have a button of their own beside the state list.
    static constexpr int QuickStates = 4;
    static constexpr QSize SmallestSize{840, 420};
    static constexpr int StartWidth = 1032;
    /// The share of the screen's height that the dialog starts with, in thousandths.
    static constexpr int StartHeightPerMille = 809;

    /// `selectedName` is the full name of the image to show first; it may be empty.
    CDlgImageManagerNT(CVisualPanelResourceManager& libraries, const QString& selectedName, QWidget* parent = nullptr);

    /// After OK: the full name of the image chosen, or the one given when none was.
    const QString& GetSelectedName() const { return m_selectedName; }
    bool WereLibrariesChanged() const { return m_changed; }

    void ShowLibraries(bool system);
    void SelectLibrary(int row);
    void NewLibrary();
    void DeleteLibrary();
    void RenameLibrary();
    void ImportLibrary(const QString& path);
    void ExportLibrary(const QString& path);
    void AddImage();
    void DeleteImages();
    void EditImage();
    void SetState(int stateIndex);

    void accept() override;

signals:
    void LibrariesChanged();

private:
    bool IsUserLibraryCurrent() const { return !m_showSystem && m_currentLib; }
    CVisualPanelImageInfo* SelectedImage() const;
    void FillLibraries(const CVisualPanelImageLib* select);
    void FillImages(int selectIndex);
    void UpdateButtons();
    void BuildMenus();
    void MarkChanged();
    QString UniqueLibraryName(const QString& name) const;

    CVisualPanelResourceManager& m_libraries;
    QString m_selectedName;
    bool m_showSystem = true;
    bool m_changed = false;
    int m_stateIndex = 0;
    CVisualPanelImageLib* m_currentLib = nullptr;
    QRadioButton* m_system;
    QRadioButton* m_user;
    QListWidget* m_libraryList;
    QListWidget* m_images;
    QComboBox* m_state;
    QPushButton* m_newLibrary;
    QPushButton* m_deleteLibrary;
    QPushButton* m_renameLibrary;
    QPushButton* m_importLibrary;
    QPushButton* m_exportLibrary;
    QPushButton* m_addImage;
    QPushButton* m_deleteImages;
    QPushButton* m_properties;
    QMenu* m_imageMenu;
    QMenu* m_libraryMenu;
};

/// What a property page's image button runs: the manager on the current name. Edits of the libraries stay even when
/// the choice is cancelled, so `librariesChanged` then runs, for the caller to mark the project modified and let go of
/// the pictures that its objects keep.
CShapeButton::Chooser g_fImageChooser(CVisualPanelResourceManager& libraries, std::function<void()> librariesChanged);
