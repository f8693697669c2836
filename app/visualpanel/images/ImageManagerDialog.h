#pragma once

#include "app/services/Prompts.h"
#include "app/visualpanel/model/ImageLibraryEditor.h"
#include "app/visualpanel/sheets/ShapeButton.h"

#include <QDialog>
#include <QHash>
#include <QTimer>

#include <array>
#include <functional>
#include <map>

class CPictureCtrl;
class CThumbnailMaker;
class CVisualPanelImageInfo;
class CVisualPanelImageLib;
class CVisualPanelImageState;
class CVisualPanelResourceManager;
class QAbstractItemView;
class QAction;
class QComboBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QTreeWidget;

/// Browses the image libraries and edits the project's own: creates, renames, deletes, imports and exports them, and
/// adds, edits and deletes their images, through a CImageLibraryEditor that asks its questions in boxes under the
/// dialog's title. The program's libraries are shown read-only.
///
/// Edits reach the libraries at once and stay after Cancel; LibrariesChanged then tells the caller to mark the
/// project modified and to let go of the pictures it keeps. A library file that does not load changes nothing, and a
/// failed export leaves any old file as it was and says so.
///
/// The dialog answers at once: thumbnails are made off the window's thread for the items in sight, and kept per image
/// until the library, the view mode or the shown state changes, or an image is edited, added or deleted.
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
    ViewMode GetViewMode() const { return m_viewMode; }
    /// Whether thumbnails of items in sight, or the previews, are still being made.
    bool ArePicturesPending() const;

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
    /// At each change of the libraries, which are the project's whatever the dialog's end.
    void LibrariesChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// After a deletion no image is selected; otherwise the given ones, or the first.
    enum class Selection { Keep, None };

    bool IsUserLibraryCurrent() const { return !m_showSystem && m_currentLib; }
    QAbstractItemView& ImageView() const;
    /// The indexes of the selected images, in the order of the list.
    QList<int> SelectedIndexes() const;
    CVisualPanelImageInfo* SelectedImage() const;
    void SetCurrentLibrary(CVisualPanelImageLib* library);
    void FillLibraries(const CVisualPanelImageLib* select);
    /// Lists the current library's images, selecting those with these indexes, or the first when none is there.
    void FillImages(const QList<int>& select = {}, Selection selection = Selection::Keep);
    void Select(const QList<int>& indexes);
    /// The made thumbnail of the view mode's size, or a blank that keeps its room.
    QIcon ThumbnailOf(int index) const;
    void AskForShownThumbnails();
    void ShowThumbnail(int index);
    void ForgetThumbnails();
    void ShowPreviews();
    void ImageSelectionChanged();
    void UpdateButtons();
    void UpdateChecks();
    void LayOut();
    QGroupBox* BuildLibrariesBox();
    QGroupBox* BuildImagesBox();
    void ConnectButtons();
    void AskImportLibrary();
    void AskExportLibrary();
    void PlaceOnScreen(const QWidget* parent);
    QToolBar* BuildKindBar();
    QToolBar* BuildViewBar();
    void BuildImageViews();
    QWidget* BuildPreviews();
    void BuildMenus();
    void MarkChanged();

    CVisualPanelResourceManager& m_libraries;
    CMessagePrompts m_prompts;
    CImageLibraryEditor m_edits;
    QString m_selectedName;
    bool m_showSystem = true;
    int m_stateIndex = 0;
    ViewMode m_viewMode = ViewMode::LargeThumbnails;
    CVisualPanelImageLib* m_currentLib = nullptr;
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
    CThumbnailMaker* m_thumbnails;
    /// Gathers the reasons to look at which items are in sight (a fill, a scroll, a resize) into one look.
    QTimer m_askForThumbnails;
    /// The row of each listed image by its index.
    QHash<int, int> m_rows;
};

/// What a property page's image button runs: the manager on the current name. Edits of the libraries stay even when
/// the choice is cancelled, so `librariesChanged` then runs, for the caller to mark the project modified and let go of
/// the pictures that its objects keep.
CShapeButton::Chooser g_fImageChooser(CVisualPanelResourceManager& libraries, std::function<void()> librariesChanged);
