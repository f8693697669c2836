#pragma once

#include "app/visualpanel/sheets/ShapeButton.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>
#include <map>

class CPictureCtrl;
class CVisualPanelImageInfo;
class CVisualPanelImageLib;
class CVisualPanelImageState;
class CVisualPanelResourceManager;
class QAbstractItemView;
class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QTreeWidget;

/// Browses the image libraries and edits the project's own: creates, renames, deletes, imports and exports them, and
/// adds, edits and deletes their images. The program's libraries are shown read-only.
///
/// Edits reach the libraries at once and stay after Cancel; LibrariesChanged then tells the caller to mark the
/// project modified and to let go of the pictures it keeps. A library file that does not load changes nothing, and a
/// failed export leaves any old file as it was and says so.
///
/// Thumbnails are kept per image until the library, the view mode or the shown state changes, or the image is edited
/// or deleted.
class CDlgImageManagerNT : public QDialog
{
    Q_OBJECT

public:
    /// How the images are listed.
    enum class ViewMode {
        LargeThumbnails = 0,
        Thumbnails = 1,
        SmallIcons = 2,
        List = 3,
        Details = 4,
        Tiles = 5,
    };

    /// The three thumbnail sizes; each view mode shows one of them.
    static constexpr std::array<int, 3> ThumbnailExtents{100, 48, 21};
    /// Thumbnails this small carry no format badge.
    static constexpr int SmallestBadgedExtent = 33;
    static constexpr int StateCount = 256;
    /// The states that have a button of their own beside the state list.
    static constexpr int QuickStates = 4;
    /// The states of the selected image shown below the list, lowest ids first.
    static constexpr int PreviewCount = 12;
    static constexpr int PreviewExtent = 72;
    static constexpr int PreviewMargin = 2;
    static constexpr QSize SmallestSize{840, 420};
    static constexpr int StartWidth = 1032;
    /// The share of the screen's height that the dialog starts with, in thousandths.
    static constexpr int StartHeightPerMille = 809;

    /// `selectedName` is the full name of the image to show first; it may be empty.
    CDlgImageManagerNT(CVisualPanelResourceManager& libraries, const QString& selectedName, QWidget* parent = nullptr);

    /// After OK: the full name of the image chosen, or the one given when none was.
    const QString& GetSelectedName() const { return m_selectedName; }
    bool WereLibrariesChanged() const { return m_changed; }
    ViewMode GetViewMode() const { return m_viewMode; }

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
    void SetViewMode(ViewMode mode);

    void accept() override;

signals:
    void LibrariesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using Thumbnails = std::array<QPixmap, ThumbnailExtents.size()>;

    bool IsUserLibraryCurrent() const { return !m_showSystem && m_currentLib; }
    QAbstractItemView& ImageView() const;
    /// The indexes of the selected images, in the order of the list.
    QList<int> SelectedIndexes() const;
    CVisualPanelImageInfo* SelectedImage() const;
    void SetCurrentLibrary(CVisualPanelImageLib* library);
    void FillLibraries(const CVisualPanelImageLib* select);
    /// Lists the current library's images, selecting those with these indexes, or the first when none is there.
    void FillImages(const QList<int>& select = {});
    QIcon ThumbnailOf(const CVisualPanelImageInfo& image);
    void ForgetThumbnails() { m_thumbnails.clear(); }
    void ShowPreviews();
    void ImageSelectionChanged();
    void UpdateButtons();
    void UpdateChecks();
    QToolBar* BuildKindBar();
    QToolBar* BuildViewBar();
    void BuildImageViews();
    QWidget* BuildPreviews();
    void BuildMenus();
    void MarkChanged();
    QString UniqueLibraryName(const QString& name) const;

    CVisualPanelResourceManager& m_libraries;
    QString m_selectedName;
    bool m_showSystem = true;
    bool m_changed = false;
    int m_stateIndex = 0;
    ViewMode m_viewMode = ViewMode::LargeThumbnails;
    CVisualPanelImageLib* m_currentLib = nullptr;
    std::map<const CVisualPanelImageInfo*, Thumbnails> m_thumbnails;
    QAction* m_system;
    QAction* m_user;
    std::map<ViewMode, QAction*> m_viewModes;
    QListWidget* m_libraryList;
    QStackedWidget* m_imageViews;
    QListWidget* m_images;
    QTreeWidget* m_report;
    std::array<CPictureCtrl*, PreviewCount> m_previews;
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
