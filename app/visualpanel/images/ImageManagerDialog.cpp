/*
 * Lets the user browse image libraries, change those of the project and choose one image by its
 * full name. FillLibraries settles which library is current, and FillImages then rebuilds the
 * image rows from that library, the shown state and the view mode; the selection in those rows
 * drives the buttons and the state previews. Thumbnails follow later: a timer requests those that
 * are in view, and each finished one is put into its row by image index. Edits act on the
 * libraries passed in as they happen, so Cancel gives up only the choice of an image. After an
 * edit the change is announced first and the views are refilled afterwards.
 */
#include "app/visualpanel/images/ImageManagerDialog.h"

#include "app/framework/dialogs/FileDialogNT.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/pictures/PictureCtrl.h"
#include "app/services/commands/CommandTable.h"
#include "app/visualpanel/images/ImageInfoDialog.h"
#include "app/visualpanel/images/LibraryNameDialog.h"
#include "app/visualpanel/images/ThumbnailMaker.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <ranges>

namespace {

using ViewMode = CDlgImageManagerNT::ViewMode;

// Holds an image's index in the items of both views. A row number cannot stand in for it, as the
// indexes of a library may have gaps; m_rows translates from index to row.
constexpr int IndexRole = Qt::UserRole;

// Ties a view mode to a thumbnail size and, where it has one, to its button in the view bar.
struct tagViewModeInfo
{
    ViewMode mode;
    /// Which of the thumbnail sizes the mode shows.
    int extentSlot;
    /// Null for a mode that has no button.
    const char* text;
    // Read only for a mode that has a text, since BuildViewBar skips the others first.
    const char* icon;
};

// InfoOf dereferences its search result without a check, so a mode in use must have a row here.
// The order of the rows is the order of the buttons. An extentSlot indexes both
// CThumbnailMaker::Extents and the set of thumbnails made for an image, so it must be valid in
// both.
constexpr tagViewModeInfo ViewModes[] = {
    {ViewMode::LargeThumbnails, 0, QT_TRANSLATE_NOOP("CDlgImageManagerNT", "Large Thumbnails"), "view-preview"},
    {ViewMode::Thumbnails, 1, QT_TRANSLATE_NOOP("CDlgImageManagerNT", "Thumbnails"), "view-list-icons"},
    {ViewMode::SmallIcons, 2, nullptr, ""},
    {ViewMode::List, 2, QT_TRANSLATE_NOOP("CDlgImageManagerNT", "List"), "view-list-text"},
    {ViewMode::Details, 2, QT_TRANSLATE_NOOP("CDlgImageManagerNT", "Details"), "view-list-details"},
    {ViewMode::Tiles, 1, QT_TRANSLATE_NOOP("CDlgImageManagerNT", "Tiles"), "view-catalog"},
};

const tagViewModeInfo& InfoOf(ViewMode mode)
{
    return *std::ranges::find(ViewModes, mode, &tagViewModeInfo::mode);
}

int ExtentOf(ViewMode mode)
{
    return CThumbnailMaker::Extents[InfoOf(mode).extentSlot];
}

/// Keeps the place of a thumbnail that an image lacks, so that its text lines up with the others'.
QIcon BlankIcon(int extent)
{
    QPixmap blank(extent, extent);
    // A new QPixmap has undefined content until it is filled.
    blank.fill(Qt::transparent);
    return blank;
}

// Index 7 with the name Lamp gives "7 : Lamp", and without a name just "7". The name is inserted
// last, so a "%1" inside it is not taken for a placeholder.
QString ItemText(const CVisualPanelImageInfo& image)
{
    return image.Name.isEmpty() ? QString::number(image.GetIndex())
                                : CDlgImageManagerNT::tr("%1 : %2").arg(image.GetIndex()).arg(image.Name);
}

/// Index and name, and what the shown state is, when the image has it.
QStringList ReportTexts(const CVisualPanelImageInfo& image, const CVisualPanelImageState* state, const QLocale& locale)
{
    // The order must match the header labels set in BuildImageViews. Without the state only these
    // two texts are returned, and the row's other four columns stay blank.
    QStringList texts{QString::number(image.GetIndex()), image.Name};
    if (state) {
        // The traditional format counts in steps of 1024, so 1536 bytes read as 1.5 kB in an
        // English locale.
        texts << state->MimeType << QString("%1 x %2").arg(state->SizeImage.width()).arg(state->SizeImage.height())
              << QString::number(state->GetPixelFormatSize())
              << locale.formattedDataSize(state->StreamData.size(), 1, QLocale::DataSizeTraditionalFormat);
    }
    return texts;
}

/// Lays the list out as the mode wants; the details have a view of their own.
void ApplyListStyle(QListWidget& list, ViewMode mode)
{
    const int extent = ExtentOf(mode);
    const bool icons = mode == ViewMode::LargeThumbnails || mode == ViewMode::Thumbnails;
    list.setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    // List fills a column downwards and wraps into the next one, while the other modes fill rows
    // from left to right.
    list.setFlow(mode == ViewMode::List ? QListView::TopToBottom : QListView::LeftToRight);
    list.setWrapping(true);
    // Icon mode would otherwise let the user drag the items about.
    list.setMovement(QListView::Static);
    list.setResizeMode(QListView::Adjust);
    list.setWordWrap(icons);
    list.setIconSize({extent, extent});
    // An extent of 96 would give cells of 136 by 136; one of 48 gives 120 by 88, because the width
    // never drops below 120 and so leaves room for the text. List clears the grid, since the size
    // set by an earlier mode would stay in force; its items then take their own size.
    if (icons)
        list.setGridSize({std::max(extent + 40, 120), extent + 40});
    else if (mode == ViewMode::List)
        list.setGridSize({});
    else
        list.setGridSize({extent + 160, extent + 8});
}

QPushButton* Button(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of these instead of OK.
    button->setAutoDefault(false);
    return button;
}

QString LibraryFilter()
{
    return CDlgImageManagerNT::tr("Image libraries (*.flb)");
}

} // namespace

// Opens on the image called selectedName, with its library current. A name that is not found opens
// the first of the program's libraries instead.
CDlgImageManagerNT::CDlgImageManagerNT(CVisualPanelResourceManager& libraries, const QString& selectedName,
                                       QWidget* parent)
    : QDialog(parent), m_libraries(libraries), m_prompts(this, CMessagePrompts::Title::Window),
      m_edits(libraries, m_prompts), m_selectedName(selectedName),
      m_system(new QAction(NamedIcon("folder-locked"), tr("&Program's libraries"), this)),
      m_user(new QAction(NamedIcon("folder-image"), tr("Pro&ject's libraries"), this)), m_libraryList(new QListWidget),
      m_imageViews(new QStackedWidget), m_images(new QListWidget), m_report(new QTreeWidget), m_state(new QComboBox),
      m_newLibrary(Button("newLibrary", tr("&New"))), m_deleteLibrary(Button("deleteLibrary", tr("De&lete"))),
      m_renameLibrary(Button("renameLibrary", tr("&Rename..."))),
      m_importLibrary(Button("importLibrary", tr("&Import..."))),
      m_exportLibrary(Button("exportLibrary", tr("E&xport..."))), m_addImage(Button("addImage", tr("&Add Image"))),
      m_deleteImages(Button("deleteImages", tr("&Delete Images"))),
      m_properties(Button("imageProperties", tr("Image Pr&operties..."))), m_imageMenu(new QMenu(this)),
      m_libraryMenu(new QMenu(this)), m_thumbnails(new CThumbnailMaker(this))
{
    m_askForThumbnails.setSingleShot(true);
    // With no delay the timer fires as soon as the event loop gets to it, so several fills or
    // scroll steps handled in one go end in a single request.
    m_askForThumbnails.setInterval(0);
    connect(&m_askForThumbnails, &QTimer::timeout, this, &CDlgImageManagerNT::AskForShownThumbnails);
    connect(m_thumbnails, &CThumbnailMaker::Made, this, &CDlgImageManagerNT::ShowThumbnail);
    setWindowTitle(tr("Image Libraries"));
    setSizeGripEnabled(true);
    m_libraryList->setObjectName("libraries");
    m_libraryList->setMinimumWidth(220);
    BuildImageViews();
    m_state->setObjectName("state");
    // The entries are added in order from 0, so an entry's row is the state number that SetState
    // receives.
    for (int state = 0; state < StateCount; ++state)
        m_state->addItem(tr("State %1").arg(state));
    // Creates the previews and the view buttons, which must exist before the fills below:
    // FillImages ends in ShowPreviews, and UpdateChecks goes through the view buttons.
    LayOut();
    ConnectButtons();
    BuildMenus();
    PlaceOnScreen(parent);

    const CVisualPanelImageInfo* given = m_libraries.GetImage(selectedName);
    // Must be settled before FillLibraries, which lists only the libraries of this kind.
    m_showSystem = !given || given->GetLibrary()->IsSystem();
    UpdateChecks();
    FillLibraries(given ? given->GetLibrary() : nullptr);
    FillImages(given ? QList<int>{given->GetIndex()} : QList<int>{});
    ImageView().setFocus();
}

void CDlgImageManagerNT::LayOut()
{
    QGroupBox* librariesBox = BuildLibrariesBox();
    QGroupBox* imagesBox = BuildImagesBox();
    auto* body = new QHBoxLayout;
    body->addWidget(librariesBox);
    body->addWidget(imagesBox, 1);
    auto* buttons = CreateOkCancel(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(BuildPreviews());
    layout->addWidget(buttons);
}

QGroupBox* CDlgImageManagerNT::BuildLibrariesBox()
{
    auto* libraryButtons = new QGridLayout;
    libraryButtons->addWidget(m_newLibrary, 0, 0);
    libraryButtons->addWidget(m_deleteLibrary, 0, 1);
    libraryButtons->addWidget(m_renameLibrary, 0, 2);
    libraryButtons->addWidget(m_importLibrary, 1, 0);
    libraryButtons->addWidget(m_exportLibrary, 1, 1);
    auto* librariesBox = new QGroupBox(tr("Libraries"));
    auto* librariesLayout = new QVBoxLayout(librariesBox);
    librariesLayout->addWidget(BuildKindBar());
    librariesLayout->addWidget(m_libraryList, 1);
    librariesLayout->addLayout(libraryButtons);
    return librariesBox;
}

QGroupBox* CDlgImageManagerNT::BuildImagesBox()
{
    auto* imageTools = new QHBoxLayout;
    auto* stateLabel = new QLabel(tr("&Show:"));
    // The label's mnemonic moves the focus to the combo box only through this link.
    stateLabel->setBuddy(m_state);
    imageTools->addWidget(stateLabel);
    imageTools->addWidget(m_state);
    // Shortcuts for the first states; the combo box beside them offers all of them.
    for (int state = 0; state < QuickStates; ++state) {
        QPushButton* quick = Button(QString("showState%1").arg(state), QString::number(state));
        quick->setToolTip(tr("Show state %1 of the images").arg(state));
        // Room for two digits, so that the buttons are equally wide whatever number they show.
        quick->setFixedWidth(quick->fontMetrics().horizontalAdvance("00") + 16);
        connect(quick, &QPushButton::clicked, this, [this, state] { SetState(state); });
        imageTools->addWidget(quick);
    }
    imageTools->addStretch();
    imageTools->addWidget(BuildViewBar());
    auto* imageButtons = new QHBoxLayout;
    imageButtons->addWidget(m_addImage);
    imageButtons->addWidget(m_deleteImages);
    imageButtons->addStretch();
    imageButtons->addWidget(m_properties);
    auto* imagesBox = new QGroupBox(tr("Images"));
    auto* imagesLayout = new QVBoxLayout(imagesBox);
    imagesLayout->addLayout(imageTools);
    imagesLayout->addWidget(m_imageViews, 1);
    imagesLayout->addLayout(imageButtons);
    return imagesBox;
}

void CDlgImageManagerNT::ConnectButtons()
{
    connect(m_libraryList, &QListWidget::currentRowChanged, this, &CDlgImageManagerNT::SelectLibrary);
    // activated is emitted only for the user's own choice, so the setCurrentIndex call in SetState
    // does not lead back here.
    connect(m_state, &QComboBox::activated, this, &CDlgImageManagerNT::SetState);
    connect(m_newLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::NewLibrary);
    connect(m_deleteLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::DeleteLibrary);
    connect(m_renameLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::RenameLibrary);
    connect(m_importLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::AskImportLibrary);
    connect(m_exportLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::AskExportLibrary);
    connect(m_addImage, &QPushButton::clicked, this, &CDlgImageManagerNT::AddImage);
    connect(m_deleteImages, &QPushButton::clicked, this, &CDlgImageManagerNT::DeleteImages);
    connect(m_properties, &QPushButton::clicked, this, &CDlgImageManagerNT::EditImage);
}

// Only asks for the path. ImportLibrary does the work and itself refuses while the program's
// libraries are shown.
void CDlgImageManagerNT::AskImportLibrary()
{
    QFileDialog dialog(this, tr("Import Image Library"), {}, LibraryFilter());
    dialog.setObjectName("importDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ImportLibrary(dialog.selectedFiles().front());
}

void CDlgImageManagerNT::AskExportLibrary()
{
    // Must come before the dialog is built, which reads the current library's name.
    if (!IsUserLibraryCurrent())
        return;
    CFileDialogNT dialog(QFileDialog::AcceptSave, "flb", m_currentLib->Name, LibraryFilter(), this);
    dialog.setWindowTitle(tr("Export Image Library"));
    dialog.setObjectName("exportDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.GetPathName().isEmpty())
        ExportLibrary(dialog.GetPathName());
}

/// Starts on a good share of the screen, in its middle.
void CDlgImageManagerNT::PlaceOnScreen(const QWidget* parent)
{
    setMinimumSize(SmallestSize);
    // Without a parent the primary screen is used, and with no screen at all the window keeps its
    // default place.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The width is StartWidth unless the screen is narrower. The height is a share of the
        // screen in thousandths: a share of 700 on 1000 free pixels would give 700, but it never
        // falls below the smallest height.
        resize(std::min(StartWidth, area.width()),
               std::max(SmallestSize.height(), area.height() * StartHeightPerMille / 1000));
        // Needs the final size, so it follows resize. With a free area of 1920 by 1040 at the
        // origin and a window of 1000 by 700, the centres are (959, 519) and (499, 349), which
        // puts the window at (460, 170).
        move(area.center() - rect().center());
    }
}

QToolBar* CDlgImageManagerNT::BuildKindBar()
{
    auto* bar = new QToolBar;
    bar->setObjectName("libraryKinds");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (auto [action, system] : {std::pair{m_system, true}, {m_user, false}}) {
        action->setCheckable(true);
        // A tool button shows no mnemonic of its own.
        action->setShortcut(QKeySequence::mnemonic(action->text()));
        action->setToolTip(system ? tr("Show the libraries that come with the program; they cannot be changed")
                                  : tr("Show the libraries stored in the project"));
        bar->addAction(action);
        // The tool button exists only once the action has been added to the bar.
        bar->widgetForAction(action)->setObjectName(system ? "systemLibraries" : "userLibraries");
        // Uses triggered rather than toggled, so that setChecked in UpdateChecks does not call
        // ShowLibraries again.
        connect(action, &QAction::triggered, this, [this, system] { ShowLibraries(system); });
    }
    // Keeps the bar from shrinking and moving buttons into its overflow menu.
    bar->setMinimumWidth(bar->sizeHint().width());
    return bar;
}

QToolBar* CDlgImageManagerNT::BuildViewBar()
{
    auto* bar = new QToolBar;
    bar->setObjectName("viewModes");
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const tagViewModeInfo& info : ViewModes) {
        if (!info.text)
            continue;
        // The table holds the untranslated text, marked for this class's context, and it is
        // translated here.
        QAction* action = bar->addAction(NamedIcon(info.icon), tr(info.text));
        action->setCheckable(true);
        action->setObjectName(QString("viewMode%1").arg(static_cast<int>(info.mode)));
        connect(action, &QAction::triggered, this, [this, mode = info.mode] { SetViewMode(mode); });
        m_viewModes.emplace(info.mode, action);
    }
    bar->setMinimumWidth(bar->sizeHint().width());
    return bar;
}

// Prepares two views for the same images, the report for Details and the list for the other modes.
// FillImages fills only the one in use and leaves the other empty.
void CDlgImageManagerNT::BuildImageViews()
{
    m_images->setObjectName("images");
    m_images->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_images->setMinimumSize(400, 200);
    ApplyListStyle(*m_images, m_viewMode);

    m_report->setObjectName("imageReport");
    m_report->setHeaderLabels(
        {tr("Index"), tr("Name"), tr("MIME Type"), tr("Size (pixels)"), tr("Bits per Pixel"), tr("Data Size")});
    m_report->setRootIsDecorated(false);
    m_report->setUniformRowHeights(true);
    m_report->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_report->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_report->setIconSize({ExtentOf(ViewMode::Details), ExtentOf(ViewMode::Details)});
    m_report->header()->setSectionsMovable(true);
    m_report->header()->setStretchLastSection(true);
    // Sets the first five columns; the sixth stretches to the edge. The header's own size hint
    // wins where a translated heading needs more room, so the labels must already be set.
    for (int column = 0; const int width : {80, 120, 120, 80, 80}) {
        m_report->setColumnWidth(column, std::max(width, m_report->header()->sectionSizeHint(column)));
        ++column;
    }

    // A stacked widget shows the first page added until another is chosen, which SetViewMode does.
    m_imageViews->addWidget(m_images);
    m_imageViews->addWidget(m_report);
    connect(m_images, &QListWidget::itemSelectionChanged, this, &CDlgImageManagerNT::ImageSelectionChanged);
    connect(m_report, &QTreeWidget::itemSelectionChanged, this, &CDlgImageManagerNT::ImageSelectionChanged);
    connect(m_images, &QListWidget::itemDoubleClicked, this, &CDlgImageManagerNT::EditImage);
    connect(m_report, &QTreeWidget::itemDoubleClicked, this, &CDlgImageManagerNT::EditImage);
    for (QAbstractScrollArea* view : std::initializer_list<QAbstractScrollArea*>{m_images, m_report}) {
        // Scrolling brings rows into view whose thumbnails may not have been requested yet. The
        // overload without arguments matters: start(int) would take the scroll position for the
        // interval.
        for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, &m_askForThumbnails, qOverload<>(&QTimer::start));
    }
}

QWidget* CDlgImageManagerNT::BuildPreviews()
{
    auto* box = new QGroupBox(tr("States of the Selected Image"));
    box->setObjectName("statePreviews");
    auto* row = new QHBoxLayout(box);
    for (int preview = 0; preview < PreviewCount; ++preview) {
        m_previews[preview] = new CPictureCtrl(PreviewMargin, false);
        m_previews[preview]->setObjectName(QString("statePreview%1").arg(preview));
        m_previews[preview]->setMinimumSize(PreviewExtent / 2, PreviewExtent);
        m_previews[preview]->setMaximumHeight(PreviewExtent);
        row->addWidget(m_previews[preview]);
    }
    return box;
}

void CDlgImageManagerNT::BuildMenus()
{
    // The menus run what the buttons run, and offer it only where the button would be usable.
    const auto addButtonAction = [](QMenu* menu, QPushButton* button) {
        QAction* action = menu->addAction(button->text());
        // Going through click means that a disabled button does nothing from the menu either.
        connect(action, &QAction::triggered, button, &QPushButton::click);
        // Checked on each opening, because UpdateButtons and FillLibraries hide and disable
        // buttons as the selection changes. isVisibleTo tells whether the button itself is hidden,
        // even when the window is not on screen.
        connect(menu, &QMenu::aboutToShow, action,
                [action, button] { action->setEnabled(button->isVisibleTo(button->window()) && button->isEnabled()); });
    };
    m_imageMenu->setObjectName("imageMenu");
    for (QPushButton* button : {m_addImage, m_deleteImages, m_properties})
        addButtonAction(m_imageMenu, button);
    m_libraryMenu->setObjectName("libraryMenu");
    for (QPushButton* button : {m_newLibrary, m_renameLibrary, m_deleteLibrary})
        addButtonAction(m_libraryMenu, button);
    m_libraryMenu->addSeparator();
    for (QPushButton* button : {m_importLibrary, m_exportLibrary})
        addButtonAction(m_libraryMenu, button);

    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{m_images, m_report}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scrolling view the point arrives in the coordinates of its viewport, so it is
        // mapped from there and not from the view.
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { m_imageMenu->popup(view->viewport()->mapToGlobal(at)); });
    }
    m_libraryList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_libraryList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The commands in this menu are for the project's libraries; their buttons are hidden
        // while the program's libraries are shown.
        if (!m_showSystem)
            m_libraryMenu->popup(m_libraryList->viewport()->mapToGlobal(at));
    });
}

void CDlgImageManagerNT::ShowLibraries(bool system)
{
    const bool changed = system != m_showSystem;
    m_showSystem = system;
    // The click has already flipped the check mark of its button, so the marks are set again even
    // when the kind stays the same; otherwise a second click on the same button would leave it
    // unchecked.
    UpdateChecks();
    if (!changed)
        return;
    FillLibraries(nullptr);
    FillImages();
}

void CDlgImageManagerNT::SetCurrentLibrary(CVisualPanelImageLib* library)
{
    // Thumbnails are looked up by image index alone, so an image of the new library could
    // otherwise show the picture of one with the same index in the old library.
    if (library != m_currentLib)
        ForgetThumbnails();
    m_currentLib = library;
}

// Lists the libraries of the shown kind and makes select current, or the first one when select is
// null or not listed. The list's signals are blocked, so SelectLibrary does not run: the caller
// has to call FillImages, as the image view still holds the former rows.
void CDlgImageManagerNT::FillLibraries(const CVisualPanelImageLib* select)
{
    const QSignalBlocker blocker(m_libraryList);
    m_libraryList->clear();
    int row = 0, selectRow = 0;
    for (const auto& library : m_libraries.GetLibraries()) {
        if (library->IsSystem() != m_showSystem)
            continue;
        const int count = library->GetCount();
        const QString text = count ? tr("%1. %2 (images: %3)").arg(++row).arg(library->Name).arg(count)
                                   : tr("%1. %2").arg(++row).arg(library->Name);
        auto* item = new QListWidgetItem(text, m_libraryList);
        // A plain pointer to a library that the manager owns, so the list must be refilled once a
        // library is deleted.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(library.get())));
        // row has already been raised for the number in the text: the third library listed reads
        // "3." and sits in row 2.
        if (library.get() == select)
            selectRow = row - 1;
    }
    m_libraryList->setCurrentRow(m_libraryList->count() ? selectRow : -1);
    QListWidgetItem* current = m_libraryList->currentItem();
    SetCurrentLibrary(current ? static_cast<CVisualPanelImageLib*>(current->data(Qt::UserRole).value<void*>())
                              : nullptr);
    for (QPushButton* button : {m_newLibrary, m_deleteLibrary, m_renameLibrary, m_importLibrary, m_exportLibrary})
        button->setVisible(!m_showSystem);
    UpdateButtons();
}

void CDlgImageManagerNT::SelectLibrary(int row)
{
    // The row is -1 when nothing is current, and item then returns null.
    QListWidgetItem* item = m_libraryList->item(row);
    auto* library = item ? static_cast<CVisualPanelImageLib*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
    // Choosing the current library again would only rebuild the rows and lose the selection.
    if (library == m_currentLib)
        return;
    SetCurrentLibrary(library);
    FillImages();
}

QAbstractItemView& CDlgImageManagerNT::ImageView() const
{
    if (m_viewMode == ViewMode::Details)
        return *m_report;
    return *m_images;
}

// Rebuilds the rows of the view in use. Selection::Keep selects the images in select, and
// Selection::None leaves nothing selected. Signals stay blocked in the inner block, so the buttons
// and previews are brought up to date once, at the end, and not for each step.
void CDlgImageManagerNT::FillImages(const QList<int>& select, Selection selection)
{
    {
        const QSignalBlocker blockList(m_images), blockReport(m_report);
        m_images->clear();
        m_report->clear();
        m_rows.clear();
        if (m_currentLib) {
            const bool report = m_viewMode == ViewMode::Details;
            for (const auto& [index, image] : m_currentLib->GetImages()) {
                // The size before the insertion is the row number: indexes 2, 5 and 9 get rows 0,
                // 1 and 2.
                m_rows.insert(index, static_cast<int>(m_rows.size()));
                if (report) {
                    auto* row =
                        new QTreeWidgetItem(m_report, ReportTexts(image, image.GetState(m_stateIndex), locale()));
                    row->setIcon(0, ThumbnailOf(index));
                    row->setData(0, IndexRole, index);
                } else {
                    // Shows a finished thumbnail at once and otherwise a blank one, which
                    // ShowThumbnail replaces later.
                    auto* item = new QListWidgetItem(ThumbnailOf(index), ItemText(image), m_images);
                    item->setData(IndexRole, index);
                }
            }
        }
        if (selection == Selection::Keep)
            Select(select);
        // Fits the MIME type column to its texts, so the rows have to be in place first.
        if (m_viewMode == ViewMode::Details)
            m_report->resizeColumnToContents(2);
    }
    ImageSelectionChanged();
    m_askForThumbnails.start();
}

void CDlgImageManagerNT::Select(const QList<int>& indexes)
{
    QAbstractItemView& view = ImageView();
    const QAbstractItemModel& model = *view.model();
    QList<QModelIndex> chosen;
    for (const int index : indexes) {
        // Indexes without a row are dropped, such as those of images no longer in the library.
        if (const auto row = m_rows.constFind(index); row != m_rows.cend())
            chosen << model.index(*row, 0);
    }
    // With rows for 2 and 5, a request for 5 and 8 selects just 5, while a request for 8 alone
    // falls back to the first row, image 2.
    if (chosen.isEmpty() && model.rowCount())
        chosen << model.index(0, 0);
    constexpr auto Rows = QItemSelectionModel::Rows;
    for (const QModelIndex& item : chosen) {
        // The last one is made current the way a click makes it, so that a later click replaces it.
        view.selectionModel()->setCurrentIndex(item, item == chosen.back() ? QItemSelectionModel::SelectCurrent | Rows
                                                                           : QItemSelectionModel::Select | Rows);
    }
    if (!chosen.isEmpty())
        view.scrollTo(chosen.back());
}

QIcon CDlgImageManagerNT::ThumbnailOf(int index) const
{
    const CThumbnailMaker::Thumbnails* made = m_thumbnails->Find(index);
    const QPixmap* shown = made ? &(*made)[InfoOf(m_viewMode).extentSlot] : nullptr;
    // Both a missing set and a null picture within the set end in the blank icon.
    return shown && !shown->isNull() ? QIcon(*shown) : BlankIcon(ExtentOf(m_viewMode));
}

void CDlgImageManagerNT::AskForShownThumbnails()
{
    // While the dialog is hidden the views do not have their final size, so nothing is requested;
    // showEvent starts the timer again.
    if (!m_currentLib || !isVisible())
        return;
    QAbstractItemView& view = ImageView();
    // Places the items now, should the view not yet have done it.
    view.doItemsLayout();
    const QRect shown = view.viewport()->rect();
    // Goes through all the rows but requests only images that have the shown state and whose
    // rectangle touches the viewport. visualRect gives viewport coordinates, so it compares
    // directly with shown.
    for (const auto& [index, row] : m_rows.asKeyValueRange()) {
        const CVisualPanelImageInfo* image = m_currentLib->GetImage(index);
        const CVisualPanelImageState* state = image ? image->GetState(m_stateIndex) : nullptr;
        if (state && view.visualRect(view.model()->index(row, 0)).intersects(shown))
            m_thumbnails->Request(index, *state);
    }
}

void CDlgImageManagerNT::ShowThumbnail(int index)
{
    // The thumbnail arrives some time after its request, so an index that has no row by then is
    // passed over.
    const auto row = m_rows.constFind(index);
    if (row == m_rows.cend())
        return;
    if (m_viewMode == ViewMode::Details) {
        if (QTreeWidgetItem* item = m_report->topLevelItem(*row))
            item->setIcon(0, ThumbnailOf(index));
    } else if (QListWidgetItem* item = m_images->item(*row)) {
        item->setIcon(ThumbnailOf(index));
    }
}

QList<int> CDlgImageManagerNT::SelectedIndexes() const
{
    QList<QModelIndex> rows = ImageView().selectionModel()->selectedRows();
    // The order of the selection need not be that of the rows, so it is sorted here; the callers
    // get the indexes from top to bottom.
    std::ranges::sort(rows, {}, &QModelIndex::row);
    QList<int> indexes;
    // selectedRows returns the cells of column 0, which is where FillImages stores the index.
    for (const QModelIndex& row : rows)
        indexes << row.data(IndexRole).toInt();
    return indexes;
}

CVisualPanelImageInfo* CDlgImageManagerNT::SelectedImage() const
{
    const QList<int> selected = SelectedIndexes();
    // Of several selected images the lowest in the view counts, whatever the order of the clicks:
    // with rows 4 and 1 selected, it is the image in row 4.
    return !selected.isEmpty() && m_currentLib ? m_currentLib->GetImage(selected.back()) : nullptr;
}

void CDlgImageManagerNT::ImageSelectionChanged()
{
    UpdateButtons();
    ShowPreviews();
}

void CDlgImageManagerNT::ShowPreviews()
{
    // All previews are emptied first, so an image with fewer states does not leave pictures of the
    // one before.
    for (CPictureCtrl* preview : m_previews) {
        preview->LoadFromData({}, {});
        preview->SetText({});
        preview->SetTransparentColor(std::nullopt);
    }
    const CVisualPanelImageInfo* image = SelectedImage();
    if (!image)
        return;
    auto preview = m_previews.begin();
    // Previews are filled in turn with the states the image has, not by state number: states 0 and
    // 3 take the first two places, labelled "0" and "3". States beyond the last preview are not
    // shown.
    for (auto state = image->GetStates().begin(); state != image->GetStates().end() && preview != m_previews.end();
         ++state, ++preview) {
        const auto& [id, picture] = *state;
        (*preview)->SetText(QString::number(id));
        // The state's number stays visible even when its picture cannot be shown.
        if (!picture.IsValid())
            continue;
        (*preview)->SetTransparentColor(picture.Transparent ? std::optional(picture.TransparentColor) : std::nullopt);
        (*preview)->LoadFromData(picture.MimeType, picture.StreamData);
    }
}

void CDlgImageManagerNT::UpdateButtons()
{
    const bool user = IsUserLibraryCurrent();
    m_deleteLibrary->setEnabled(user);
    m_renameLibrary->setEnabled(user);
    m_exportLibrary->setEnabled(user);
    // Images are added to and deleted from a library of the project, so without one there is nothing to offer.
    m_addImage->setVisible(user);
    m_deleteImages->setVisible(user);
    m_deleteImages->setEnabled(user && SelectedImage());
    // Also offered for the program's libraries, where EditImage opens the dialog read-only.
    m_properties->setEnabled(SelectedImage());
}

void CDlgImageManagerNT::UpdateChecks()
{
    m_system->setChecked(m_showSystem);
    m_user->setChecked(!m_showSystem);
    // SmallIcons has no button, so in that mode none is checked.
    for (const auto& [mode, action] : m_viewModes)
        action->setChecked(mode == m_viewMode);
}

// Called once the libraries hold the change and before the views are refilled.
void CDlgImageManagerNT::MarkChanged()
{
    emit LibrariesChanged();
}

void CDlgImageManagerNT::NewLibrary()
{
    if (m_showSystem)
        return;
    CVisualPanelImageLib& library = m_edits.NewLibrary();
    MarkChanged();
    FillLibraries(&library);
    FillImages();
}

void CDlgImageManagerNT::DeleteLibrary()
{
    // When the deletion is not carried out, nothing here has changed and the views stay as they
    // are.
    if (!IsUserLibraryCurrent() || !m_edits.DeleteLibrary(*m_currentLib))
        return;
    // Read before the refill, which moves the current row.
    const int row = m_libraryList->currentRow();
    // SetCurrentLibrary would not do this after the last library of the list is deleted: the
    // current library is then null both before and after.
    ForgetThumbnails();
    // The library is gone, so the pointer is cleared before a listener or FillLibraries can use
    // it.
    m_currentLib = nullptr;
    MarkChanged();
    FillLibraries(nullptr);
    // Selects the library that moved into the deleted one's place: after row 3 of four libraries
    // is deleted, min(3, 2) gives row 2, and an empty list gives -1. Signals are live here, so a
    // change of row already fills the images; if the row stays the same no signal comes, which is
    // why FillImages is still called.
    m_libraryList->setCurrentRow(std::min(row, m_libraryList->count() - 1));
    FillImages();
}

void CDlgImageManagerNT::RenameLibrary()
{
    if (!IsUserLibraryCurrent())
        return;
    const QString oldName = m_currentLib->Name;
    CDlgChangeLibraryName rename(*m_currentLib, m_libraries, this);
    // The dialog works on the library itself, so its result is not looked at; what has changed is
    // found by comparing afterwards.
    rename.exec();
    // Renumbering is kept even when the name is not.
    if (m_currentLib->Name == oldName && !rename.WereImagesRenumbered())
        return;
    MarkChanged();
    FillLibraries(m_currentLib);
    FillImages();
}

void CDlgImageManagerNT::ImportLibrary(const QString& path)
{
    if (m_showSystem)
        return;
    CVisualPanelImageLib* library = m_edits.ImportLibrary(path);
    // Null means that nothing was imported, so there is no change to announce.
    if (!library)
        return;
    MarkChanged();
    FillLibraries(library);
    FillImages();
}

void CDlgImageManagerNT::ExportLibrary(const QString& path)
{
    if (IsUserLibraryCurrent())
        m_edits.ExportLibrary(*m_currentLib, path);
}

void CDlgImageManagerNT::AddImage()
{
    if (!IsUserLibraryCurrent())
        return;
    const CVisualPanelImageInfo* image = m_edits.AddImage(*m_currentLib);
    ForgetThumbnails();
    MarkChanged();
    const int index = image->GetIndex();
    // The library's text carries its number of images, so the library list is refilled as well.
    FillLibraries(m_currentLib);
    FillImages({index});
}

void CDlgImageManagerNT::DeleteImages()
{
    if (!IsUserLibraryCurrent() || !m_edits.DeleteImages(*m_currentLib, SelectedIndexes()))
        return;
    // A new image may take the place of a deleted one, and must not show its picture.
    ForgetThumbnails();
    MarkChanged();
    FillLibraries(m_currentLib);
    // Keeping a selection would fall back to the first image, and a second press on the delete
    // button would then go for that one.
    FillImages({}, Selection::None);
}

void CDlgImageManagerNT::EditImage()
{
    CVisualPanelImageInfo* image = SelectedImage();
    if (!image)
        return;
    // The dialog changes states while the user works, so it gets a copy and Cancel leaves the
    // library's image as it was.
    CVisualPanelImageInfo copy = *image;
    CDlgImageInfoNT dialog(copy, m_showSystem, this);
    // For the program's libraries the dialog only shows the image, so even OK ends here.
    if (dialog.exec() != QDialog::Accepted || m_showSystem || !m_edits.ReplaceImage(*image, copy))
        return;
    MarkChanged();
    ForgetThumbnails();
    // image is still used after ReplaceImage, which must therefore change the image in place.
    FillImages({image->GetIndex()});
}

void CDlgImageManagerNT::SetState(int stateIndex)
{
    if (stateIndex == m_stateIndex || stateIndex < 0 || stateIndex >= StateCount)
        return;
    m_stateIndex = stateIndex;
    // Keeps the combo box in step when a quick button was pressed.
    m_state->setCurrentIndex(stateIndex);
    // Find knows only the index and not the state, so pictures of the former state would be shown
    // for the new one.
    ForgetThumbnails();
    FillImages(SelectedIndexes());
}

void CDlgImageManagerNT::SetViewMode(ViewMode mode)
{
    if (mode != m_viewMode) {
        // Must be read before m_viewMode changes, because ImageView picks the view by it and the
        // other view is empty.
        const QList<int> selected = SelectedIndexes();
        m_viewMode = mode;
        ForgetThumbnails();
        // The report keeps the settings from BuildImageViews.
        if (mode != ViewMode::Details)
            ApplyListStyle(*m_images, mode);
        m_imageViews->setCurrentWidget(&ImageView());
        FillImages(selected);
    }
    // Outside the condition, because a click on the button of the current mode has unchecked it.
    UpdateChecks();
}

void CDlgImageManagerNT::ForgetThumbnails()
{
    m_thumbnails->Reset();
}

// Covers the three stages a picture may be in: waiting for the timer, being made as a thumbnail,
// or being drawn in a preview.
bool CDlgImageManagerNT::ArePicturesPending() const
{
    return m_askForThumbnails.isActive() || m_thumbnails->IsBusy() ||
           std::ranges::any_of(m_previews, &CPictureCtrl::IsDrawing);
}

void CDlgImageManagerNT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Makes up for requests that AskForShownThumbnails turned down while the dialog was hidden.
    m_askForThumbnails.start();
}

void CDlgImageManagerNT::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_report->resizeColumnToContents(2);
    // A larger view may show rows whose thumbnails have not been requested.
    m_askForThumbnails.start();
}

void CDlgImageManagerNT::accept()
{
    // With nothing selected, the name handed to the constructor remains the result.
    if (const CVisualPanelImageInfo* image = SelectedImage())
        m_selectedName = image->GetFullName();
    QDialog::accept();
}

// Returns a function that runs the manager and gives the chosen full name, or nullopt on Cancel so
// that the caller can keep its own. libraries is captured by reference and must outlive the
// returned function, while librariesChanged is copied and may be empty.
CShapeButton::Chooser g_fImageChooser(CVisualPanelResourceManager& libraries, std::function<void()> librariesChanged)
{
    return [&libraries, librariesChanged](const QString& current, QWidget* parent) -> std::optional<QString> {
        CDlgImageManagerNT manager(libraries, current, parent);
        // At once: the program may have to end, keeping the changes, while the manager is still open.
        if (librariesChanged)
            QObject::connect(&manager, &CDlgImageManagerNT::LibrariesChanged, &manager, librariesChanged);
        const bool chosen = manager.exec() == QDialog::Accepted;
        if (!chosen)
            return std::nullopt;
        return manager.GetSelectedName();
    };
}
