#include "app/visualpanel/images/ImageManagerDialog.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/images/ImageInfoDialog.h"
#include "app/visualpanel/images/LibraryNameDialog.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

/// The state's picture on a white square, shrunk to fit; nothing for a state without one.
QPixmap Thumbnail(const CVisualPanelImageState* state, int extent)
{
    if (!state || !state->IsValid())
        return {};
    QSize size = state->SizeImage;
    const int largest = std::max(size.width(), size.height());
    if (extent < largest)
        size = {extent * size.width() / largest, extent * size.height() / largest};
    QImage picture = g_fCreateBitmapFromData(
        {.mimeType = state->MimeType, .data = state->StreamData, .width = size.width(), .height = size.height()});
    if (picture.isNull())
        return {};
    if (picture.width() > extent || picture.height() > extent)
        picture = picture.scaled(extent, extent, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (state->Transparent && !state->IsHasAlpha())
        picture = WithColorKey(picture, state->TransparentColor);
    QPixmap canvas(extent, extent);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage((extent - picture.width()) / 2, (extent - picture.height()) / 2, picture);
    return canvas;
}

QPushButton* Button(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QString LibraryFilter()
{
    return CDlgImageManagerNT::tr("Image libraries (*.flb)");
}

} // namespace

CDlgImageManagerNT::CDlgImageManagerNT(CVisualPanelResourceManager& libraries, const QString& selectedName,
                                       QWidget* parent)
    : QDialog(parent), m_libraries(libraries), m_selectedName(selectedName),
      m_system(new QRadioButton(tr("&Program's libraries"))), m_user(new QRadioButton(tr("Pro&ject's libraries"))),
      m_libraryList(new QListWidget), m_images(new QListWidget), m_state(new QComboBox),
      m_newLibrary(Button("newLibrary", tr("&New"))), m_deleteLibrary(Button("deleteLibrary", tr("De&lete"))),
      m_renameLibrary(Button("renameLibrary", tr("&Rename..."))),
      m_importLibrary(Button("importLibrary", tr("&Import..."))),
      m_exportLibrary(Button("exportLibrary", tr("E&xport..."))), m_addImage(Button("addImage", tr("&Add Image"))),
      m_deleteImages(Button("deleteImages", tr("&Delete Images"))),
      m_properties(Button("imageProperties", tr("Image &Properties..."))), m_imageMenu(new QMenu(this)),
      m_libraryMenu(new QMenu(this))
{
    setWindowTitle(tr("Image Libraries"));
    setSizeGripEnabled(true);
    m_system->setObjectName("systemLibraries");
    m_user->setObjectName("userLibraries");
    m_libraryList->setObjectName("libraries");
    m_libraryList->setMinimumWidth(220);
    m_images->setObjectName("images");
    m_images->setViewMode(QListView::IconMode);
    m_images->setIconSize({ThumbnailExtent, ThumbnailExtent});
    m_images->setResizeMode(QListView::Adjust);
    m_images->setMovement(QListView::Static);
    m_images->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_images->setGridSize({ThumbnailExtent + 40, ThumbnailExtent + 40});
    m_images->setMinimumSize(400, 200);
    m_state->setObjectName("state");
    for (int state = 0; state < StateCount; ++state)
        m_state->addItem(tr("State %1").arg(state));

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_system);
    kinds->addWidget(m_user);
    auto* libraryButtons = new QGridLayout;
    libraryButtons->addWidget(m_newLibrary, 0, 0);
    libraryButtons->addWidget(m_deleteLibrary, 0, 1);
    libraryButtons->addWidget(m_renameLibrary, 0, 2);
    libraryButtons->addWidget(m_importLibrary, 1, 0);
    libraryButtons->addWidget(m_exportLibrary, 1, 1);
    auto* librariesBox = new QGroupBox(tr("Libraries"));
    auto* librariesLayout = new QVBoxLayout(librariesBox);
    librariesLayout->addLayout(kinds);
    librariesLayout->addWidget(m_libraryList, 1);
    librariesLayout->addLayout(libraryButtons);

    auto* imageTools = new QHBoxLayout;
    auto* stateLabel = new QLabel(tr("&Show:"));
    stateLabel->setBuddy(m_state);
    imageTools->addWidget(stateLabel);
    imageTools->addWidget(m_state);
    for (int state = 0; state < QuickStates; ++state) {
        QPushButton* quick = Button(QString("showState%1").arg(state), QString::number(state));
        quick->setToolTip(tr("Show state %1 of the images").arg(state));
        quick->setFixedWidth(quick->fontMetrics().horizontalAdvance("00") + 16);
        connect(quick, &QPushButton::clicked, this, [this, state] { SetState(state); });
        imageTools->addWidget(quick);
    }
    imageTools->addStretch();
    imageTools->addWidget(m_addImage);
    imageTools->addWidget(m_deleteImages);
    imageTools->addWidget(m_properties);
    auto* imagesBox = new QGroupBox(tr("Images"));
    auto* imagesLayout = new QVBoxLayout(imagesBox);
    imagesLayout->addLayout(imageTools);
    imagesLayout->addWidget(m_images, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(librariesBox);
    body->addWidget(imagesBox, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgImageManagerNT::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgImageManagerNT::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    connect(m_system, &QRadioButton::clicked, this, [this] { ShowLibraries(true); });
    connect(m_user, &QRadioButton::clicked, this, [this] { ShowLibraries(false); });
    connect(m_libraryList, &QListWidget::currentRowChanged, this, &CDlgImageManagerNT::SelectLibrary);
    connect(m_images, &QListWidget::itemSelectionChanged, this, &CDlgImageManagerNT::UpdateButtons);
    connect(m_images, &QListWidget::itemDoubleClicked, this, &CDlgImageManagerNT::EditImage);
    connect(m_state, &QComboBox::activated, this, &CDlgImageManagerNT::SetState);
    connect(m_newLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::NewLibrary);
    connect(m_deleteLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::DeleteLibrary);
    connect(m_renameLibrary, &QPushButton::clicked, this, &CDlgImageManagerNT::RenameLibrary);
    connect(m_importLibrary, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, tr("Import Image Library"), {}, LibraryFilter());
        dialog.setObjectName("importDialog");
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            ImportLibrary(dialog.selectedFiles().front());
    });
    connect(m_exportLibrary, &QPushButton::clicked, this, [this] {
        if (!IsUserLibraryCurrent())
            return;
        QFileDialog dialog(this, tr("Export Image Library"), m_currentLib->Name + ".flb", LibraryFilter());
        dialog.setObjectName("exportDialog");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("flb");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            ExportLibrary(dialog.selectedFiles().front());
    });
    connect(m_addImage, &QPushButton::clicked, this, &CDlgImageManagerNT::AddImage);
    connect(m_deleteImages, &QPushButton::clicked, this, &CDlgImageManagerNT::DeleteImages);
    connect(m_properties, &QPushButton::clicked, this, &CDlgImageManagerNT::EditImage);
    BuildMenus();

    setMinimumSize(SmallestSize);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(std::min(StartWidth, area.width()),
               std::max(SmallestSize.height(), area.height() * StartHeightPerMille / 1000));
        move(area.center() - rect().center());
    }

    const CVisualPanelImageInfo* given = m_libraries.GetImage(selectedName);
    m_showSystem = !given || given->GetLibrary()->IsSystem();
    (m_showSystem ? m_system : m_user)->setChecked(true);
    FillLibraries(given ? given->GetLibrary() : nullptr);
    FillImages(given ? given->GetIndex() : -1);
    m_images->setFocus();
}

void CDlgImageManagerNT::BuildMenus()
{
    // The menus run what the buttons run, and offer it only where the button would be usable.
    const auto addButtonAction = [](QMenu* menu, QPushButton* button) {
        QAction* action = menu->addAction(button->text());
        connect(action, &QAction::triggered, button, &QPushButton::click);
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

    m_images->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_images, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_imageMenu->popup(m_images->viewport()->mapToGlobal(at)); });
    m_libraryList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_libraryList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_showSystem)
            m_libraryMenu->popup(m_libraryList->viewport()->mapToGlobal(at));
    });
}

void CDlgImageManagerNT::ShowLibraries(bool system)
{
    (system ? m_system : m_user)->setChecked(true);
    if (system == m_showSystem)
        return;
    m_showSystem = system;
    FillLibraries(nullptr);
    FillImages(-1);
}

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
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(library.get())));
        if (library.get() == select)
            selectRow = row - 1;
    }
    m_currentLib = nullptr;
    m_libraryList->setCurrentRow(m_libraryList->count() ? selectRow : -1);
    QListWidgetItem* current = m_libraryList->currentItem();
    m_currentLib = current ? static_cast<CVisualPanelImageLib*>(current->data(Qt::UserRole).value<void*>()) : nullptr;
    for (QPushButton* button :
         {m_newLibrary, m_deleteLibrary, m_renameLibrary, m_importLibrary, m_exportLibrary, m_addImage, m_deleteImages})
        button->setVisible(!m_showSystem);
    UpdateButtons();
}

void CDlgImageManagerNT::SelectLibrary(int row)
{
    QListWidgetItem* item = m_libraryList->item(row);
    auto* library = item ? static_cast<CVisualPanelImageLib*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
    if (library == m_currentLib)
        return;
    m_currentLib = library;
    FillImages(-1);
}

void CDlgImageManagerNT::FillImages(int selectIndex)
{
    m_images->clear();
    if (m_currentLib) {
        for (const auto& [index, image] : m_currentLib->GetImages()) {
            const QString text =
                image.Name.isEmpty() ? QString::number(index) : tr("%1 : %2").arg(index).arg(image.Name);
            auto* item =
                new QListWidgetItem(QIcon(Thumbnail(image.GetState(m_stateIndex), ThumbnailExtent)), text, m_images);
            item->setData(Qt::UserRole, index);
            if (index == selectIndex || (selectIndex < 0 && m_images->count() == 1))
                m_images->setCurrentItem(item);
        }
    }
    if (QListWidgetItem* current = m_images->currentItem())
        m_images->scrollToItem(current);
    UpdateButtons();
}

CVisualPanelImageInfo* CDlgImageManagerNT::SelectedImage() const
{
    QListWidgetItem* chosen = nullptr;
    for (QListWidgetItem* item : m_images->selectedItems()) {
        if (!chosen || m_images->row(item) > m_images->row(chosen))
            chosen = item;
    }
    return chosen && m_currentLib ? m_currentLib->GetImage(chosen->data(Qt::UserRole).toInt()) : nullptr;
}

void CDlgImageManagerNT::UpdateButtons()
{
    const bool user = IsUserLibraryCurrent();
    m_deleteLibrary->setEnabled(user);
    m_renameLibrary->setEnabled(user);
    m_exportLibrary->setEnabled(user);
    m_addImage->setEnabled(user);
    m_deleteImages->setEnabled(user && SelectedImage());
    m_properties->setEnabled(SelectedImage());
}

void CDlgImageManagerNT::MarkChanged()
{
    m_changed = true;
    emit LibrariesChanged();
}

void CDlgImageManagerNT::NewLibrary()
{
    if (m_showSystem)
        return;
    CVisualPanelImageLib* library = m_libraries.AddUserLibrary();
    MarkChanged();
    FillLibraries(library);
    FillImages(-1);
}

void CDlgImageManagerNT::DeleteLibrary()
{
    if (!IsUserLibraryCurrent())
        return;
    if (QMessageBox::question(this, windowTitle(),
                              tr("Delete the library %1 and all its images? Panels that show them show nothing there.")
                                  .arg(m_currentLib->Name),
                              QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const int row = m_libraryList->currentRow();
    m_libraries.DeleteUserLibrary(std::exchange(m_currentLib, nullptr));
    MarkChanged();
    FillLibraries(nullptr);
    m_libraryList->setCurrentRow(std::min(row, m_libraryList->count() - 1));
    FillImages(-1);
}

void CDlgImageManagerNT::RenameLibrary()
{
    if (!IsUserLibraryCurrent())
        return;
    const QString oldName = m_currentLib->Name;
    CDlgChangeLibraryName rename(*m_currentLib, m_libraries, this);
    rename.exec();
    // Renumbering is kept even when the name is not.
    if (m_currentLib->Name == oldName && !rename.WereImagesRenumbered())
        return;
    MarkChanged();
    FillLibraries(m_currentLib);
    FillImages(-1);
}

QString CDlgImageManagerNT::UniqueLibraryName(const QString& name) const
{
    int number = 1;
    while (m_libraries.GetLibrary(QString("%1_%2").arg(name).arg(number), false))
        ++number;
    return QString("%1_%2").arg(name).arg(number);
}

void CDlgImageManagerNT::ImportLibrary(const QString& path)
{
    if (m_showSystem || !path.endsWith(".flb", Qt::CaseInsensitive))
        return;
    CVisualPanelImageLib* library = m_libraries.AddUserLibrary();
    QString error;
    if (!library->LoadFromFLB(path, &error)) {
        m_libraries.DeleteUserLibrary(library);
        QMessageBox::critical(
            this, windowTitle(),
            tr("%1 is no image library that can be read: %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    const QString name = std::exchange(library->Name, QString());
    if (!m_libraries.GetLibrary(name, false)) {
        library->Name = name;
    } else {
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            tr("The project already has a library %1. Import this one as %2?").arg(name, UniqueLibraryName(name)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            m_libraries.DeleteUserLibrary(library);
            if (answer == QMessageBox::No)
                QMessageBox::critical(this, windowTitle(),
                                      tr("The library was not imported, since its name is taken. Rename the project's "
                                         "library %1 first.")
                                          .arg(name));
            return;
        }
        library->Name = UniqueLibraryName(name);
    }
    MarkChanged();
    FillLibraries(library);
    FillImages(-1);
}

void CDlgImageManagerNT::ExportLibrary(const QString& path)
{
    if (!IsUserLibraryCurrent())
        return;
    QString error;
    if (!m_currentLib->SaveToFLB(path, &error))
        QMessageBox::critical(this, windowTitle(),
                              tr("The library could not be exported to %1: %2\nChoose another folder or name.")
                                  .arg(QDir::toNativeSeparators(path), error));
}

void CDlgImageManagerNT::AddImage()
{
    if (!IsUserLibraryCurrent())
        return;
    const CVisualPanelImageInfo* image = m_currentLib->AddImage();
    MarkChanged();
    const int index = image->GetIndex();
    FillLibraries(m_currentLib);
    FillImages(index);
}

void CDlgImageManagerNT::DeleteImages()
{
    if (!IsUserLibraryCurrent() || m_images->selectedItems().isEmpty())
        return;
    if (QMessageBox::question(this, windowTitle(), tr("Delete the selected images?"),
                              QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    for (QListWidgetItem* item : m_images->selectedItems())
        m_currentLib->DeleteImage(item->data(Qt::UserRole).toInt());
    MarkChanged();
    FillLibraries(m_currentLib);
    FillImages(-1);
}

void CDlgImageManagerNT::EditImage()
{
    CVisualPanelImageInfo* image = SelectedImage();
    if (!image)
        return;
    CVisualPanelImageInfo copy = *image;
    CDlgImageInfoNT dialog(copy, m_showSystem, this);
    if (dialog.exec() != QDialog::Accepted || m_showSystem)
        return;
    *image = copy;
    MarkChanged();
    FillImages(image->GetIndex());
}

void CDlgImageManagerNT::SetState(int stateIndex)
{
    if (stateIndex == m_stateIndex || stateIndex < 0 || stateIndex >= StateCount)
        return;
    m_stateIndex = stateIndex;
    m_state->setCurrentIndex(stateIndex);
    const CVisualPanelImageInfo* selected = SelectedImage();
    FillImages(selected ? selected->GetIndex() : -1);
}

void CDlgImageManagerNT::accept()
{
    if (const CVisualPanelImageInfo* image = SelectedImage())
        m_selectedName = image->GetFullName();
    QDialog::accept();
}

CShapeButton::Chooser g_fImageChooser(CVisualPanelResourceManager& libraries, std::function<void()> librariesChanged)
{
    return [&libraries, librariesChanged](const QString& current, QWidget* parent) -> std::optional<QString> {
        CDlgImageManagerNT manager(libraries, current, parent);
        const bool chosen = manager.exec() == QDialog::Accepted;
        if (manager.WereLibrariesChanged() && librariesChanged)
            librariesChanged();
        if (!chosen)
            return std::nullopt;
        return manager.GetSelectedName();
    };
}
