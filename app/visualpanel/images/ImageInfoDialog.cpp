/*
 * Edits one image of a visual panel: its name and its numbered states, each with a picture and
 * perhaps a transparent colour. Changes to states go straight into the image passed in, while the
 * name is written only by accept. m_currentStateId links the list to the image: after a change to
 * the set of states or a new picture, FillStates rebuilds the list, and ShowSelection and
 * ShowState then bring the picture and its properties up to date. Pictures are read from files in
 * two steps, LoadPicture starting the work and TakePicture receiving the result, so the state may
 * have gone in between.
 */
#include "app/visualpanel/images/ImageInfoDialog.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/pictures/PictureCtrl.h"
#include "app/services/Prompts.h"
#include "app/visualpanel/images/ImageStateIdDialog.h"
#include "app/visualpanel/images/PictureFile.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"
#include "platform/Files.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PictureMargin = 16;

QLineEdit* ReadOnlyField(const QString& objectName)
{
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setReadOnly(true);
    return field;
}

QString ColorText(tagColor color)
{
    return QString("%1, %2, %3").arg(color.Red()).arg(color.Green()).arg(color.Blue());
}

/// "PNG picture (*.png)" for each kind, the raster kinds together and any file, then all pictures, which the dialog
/// starts with.
QStringList OpenFilters()
{
    // The order matters to ChoosePictureFile, which preselects the last filter. A type with the
    // extensions jpg and jpeg would add the patterns "*.jpg *.jpeg" to its own filter and to the
    // joint ones.
    QStringList filters, all, raster;
    for (const tagPictureType& type : g_fPictureTypes()) {
        QStringList patterns;
        for (const QString& extension : type.extensions)
            patterns << "*." + extension;
        filters << QString("%1 (%2)").arg(QCoreApplication::translate("PictureFile", type.description),
                                          patterns.join(' '));
        all << patterns;
        // A type is judged by its first extension alone, so svg must stand first in its list to be
        // kept out of the raster filter.
        if (type.extensions.front() != "svg")
            raster << patterns;
    }
    filters << CDlgImageInfoNT::tr("Raster pictures (%1)").arg(raster.join(' ')) << CDlgImageInfoNT::tr("All files (*)")
            << CDlgImageInfoNT::tr("All pictures (%1)").arg(all.join(' '));
    return filters;
}

} // namespace

// The image is held by reference and must outlive the dialog.
CDlgImageInfoNT::CDlgImageInfoNT(CVisualPanelImageInfo& image, bool readOnly, QWidget* parent)
    : QDialog(parent), m_image(image), m_readOnly(readOnly), m_fullName(ReadOnlyField("fullName")),
      m_name(new QLineEdit(image.Name)), m_states(new QListWidget), m_picture(new CPictureCtrl(PictureMargin, true)),
      m_mimeType(ReadOnlyField("mimeType")), m_size(ReadOnlyField("pictureSize")),
      m_bits(ReadOnlyField("bitsPerPixel")), m_dataSize(ReadOnlyField("dataSize")),
      m_transparent(new QCheckBox(tr("&Transparent colour:"))), m_transparentColor(new CXColorButton),
      m_colorText(new QLabel), m_load(new QPushButton(tr("&Load Picture..."))),
      m_stateMenu(new QPushButton(tr("&State"))), m_delete(new QPushButton(tr("&Delete State"))), m_fault(new QLabel)
{
    setWindowTitle(tr("Image"));
    PrepareFields();
    LayOut();
    ConnectFields();

    // The first state is selected at the start; -1 matches no state and leaves the list without a
    // selection.
    FillStates(m_image.GetStates().empty() ? -1 : m_image.GetStates().begin()->first);
    m_name->setFocus();
    m_name->setCursorPosition(m_name->text().size());
}

void CDlgImageInfoNT::PrepareFields()
{
    m_fullName->setText(m_image.GetFullName());
    m_name->setObjectName("imageName");
    m_name->setReadOnly(m_readOnly);
    m_states->setObjectName("states");
    m_states->setMinimumWidth(140);
    m_states->setIconSize({16, 16});
    m_picture->setObjectName("picture");
    m_picture->setMinimumSize(220, 180);
    m_transparent->setObjectName("transparent");
    m_transparentColor->setObjectName("transparentColor");
    m_colorText->setObjectName("transparentColorText");
    m_load->setObjectName("loadPicture");
    m_stateMenu->setObjectName("stateMenu");
    m_delete->setObjectName("deleteState");
    m_fault->setObjectName("pictureFault");
    m_fault->setWordWrap(true);
    // A wrapped text does not tell the layout its height: two lines are kept for it, and the dialog grows when shown.
    m_fault->setMinimumHeight(2 * m_fault->fontMetrics().lineSpacing() + 2);
    m_fault->hide();
    // Read-only, the state menu still saves a picture to a file.
    for (QPushButton* button : {m_load, m_stateMenu, m_delete}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the name
        // field could then press one of these instead of OK.
        button->setAutoDefault(false);
        button->setVisible(!m_readOnly || button == m_stateMenu);
    }
    // The check box is not disabled along with the colour button; its click handler puts back the
    // old value when read-only.
    m_transparentColor->setEnabled(!m_readOnly);
    m_menu = CreateStateMenu();
    m_stateMenu->setMenu(m_menu);
}

void CDlgImageInfoNT::LayOut()
{
    auto* names = new QFormLayout;
    names->addRow(tr("Full name:"), m_fullName);
    names->addRow(tr("&Name:"), m_name);

    auto* stateButtons = new QHBoxLayout;
    stateButtons->addWidget(m_load);
    stateButtons->addWidget(m_stateMenu);
    stateButtons->addWidget(m_delete);
    stateButtons->addStretch();

    auto* body = new QGridLayout;
    body->addWidget(new QLabel(tr("States:")), 0, 0);
    // The list spans two rows, so it stands beside both the picture and its properties.
    body->addWidget(m_states, 1, 0, 2, 1);
    body->addWidget(m_picture, 1, 1);
    body->addWidget(CreateProperties(), 2, 1);
    body->addLayout(stateButtons, 3, 0, 1, 2);
    body->setColumnStretch(1, 1);

    auto* buttons = CreateOkCancel(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
}

void CDlgImageInfoNT::ConnectFields()
{
    // FillStates blocks this signal while it rebuilds the list, and calls ShowSelection itself at
    // the end.
    connect(m_states, &QListWidget::currentRowChanged, this, &CDlgImageInfoNT::ShowSelection);
    connect(m_states, &QListWidget::itemDoubleClicked, this, [this] {
        if (!m_readOnly)
            ChoosePictureFile();
    });
    m_states->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point comes in coordinates of the list's viewport, not of the list, and is mapped from
    // there. The menu is the same one the state button opens.
    connect(m_states, &QListWidget::customContextMenuRequested, this,
            [this](QPoint point) { m_menu->popup(m_states->viewport()->mapToGlobal(point)); });
    connect(m_load, &QPushButton::clicked, this, &CDlgImageInfoNT::ChoosePictureFile);
    connect(m_delete, &QPushButton::clicked, this, &CDlgImageInfoNT::DeleteState);
    // clicked comes only from the user, unlike toggled, so the setChecked calls here and in
    // ShowState do not write to a state or run this handler again.
    connect(m_transparent, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_readOnly) {
            m_transparent->setChecked(!checked);
            return;
        }
        if (CVisualPanelImageState* state = CurrentState())
            state->Transparent = checked;
        ShowTransparency();
    });
    connect(m_transparentColor, &CXColorButton::ColorPicked, this, &CDlgImageInfoNT::ApplyTransparentColor);
    connect(m_picture, &CPictureCtrl::pictureFailed, this, &CDlgImageInfoNT::ShowFault);
    if (!m_readOnly) {
        // The picture's mouse presses go through eventFilter, which takes the colour under the
        // pointer.
        m_picture->installEventFilter(this);
        m_picture->setToolTip(tr("Click the picture to take the colour under the pointer as its transparent colour."));
    }
}

QWidget* CDlgImageInfoNT::CreateProperties()
{
    auto* box = new QGroupBox(tr("Picture"));
    auto* form = new QFormLayout(box);
    form->addRow(tr("Type:"), m_mimeType);
    form->addRow(tr("Size (pixels):"), m_size);
    form->addRow(tr("Bits per pixel:"), m_bits);
    form->addRow(tr("Data size:"), m_dataSize);
    auto* color = new QHBoxLayout;
    color->addWidget(m_transparentColor);
    color->addWidget(m_colorText, 1);
    form->addRow(m_transparent, color);
    form->addRow(m_fault);
    return box;
}

QMenu* CDlgImageInfoNT::CreateStateMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName("stateCommands");
    QMenu* add = menu->addMenu(tr("&Add State"));
    // These actions must be the first in the submenu: the handler below finds the action of a
    // state by using its ID as the index. The separator and the entry for other IDs therefore come
    // after them.
    for (int id = 0; id < QuickStates; ++id) {
        QAction* action = add->addAction(tr("State %1").arg(id), this, [this, id] { AddState(id); });
        action->setObjectName(QString("addState%1").arg(id));
    }
    add->addSeparator();
    add->addAction(tr("&Other ID..."), this, [this] {
        // The question only yields an ID; AddState checks again that it is free before it creates
        // the state.
        CDlgImageStateID ask(m_image, CDlgImageStateID::NewState, this);
        if (ask.exec() == QDialog::Accepted)
            AddState(ask.GetStateID());
    });
    connect(add, &QMenu::aboutToShow, this, [this, add] {
        // IDs already in use are greyed out each time the submenu opens, as states may have been
        // added, deleted or renumbered since the last time.
        for (int id = 0; id < QuickStates; ++id)
            add->actions().at(id)->setEnabled(!m_image.GetState(id));
    });
    QAction* changeId = menu->addAction(tr("&Change ID..."), this, &CDlgImageInfoNT::ChangeStateID);
    QAction* save = menu->addAction(tr("&Save Picture..."), this, &CDlgImageInfoNT::ChooseSaveFile);
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("&Delete State"), this, &CDlgImageInfoNT::DeleteState);
    // The commands are enabled when the menu opens, so there is no need to update them on each
    // change of selection. Saving changes nothing in the image and needs only a state with a
    // picture, read-only or not.
    connect(menu, &QMenu::aboutToShow, this, [this, add, changeId, save, remove] {
        const CVisualPanelImageState* state = CurrentState();
        add->setEnabled(!m_readOnly);
        changeId->setEnabled(state && !m_readOnly);
        remove->setEnabled(state && !m_readOnly);
        save->setEnabled(state && state->IsValid());
    });
    return menu;
}

CVisualPanelImageState* CDlgImageInfoNT::CurrentState() const
{
    // Negative values are no state IDs: -1 stands for no selection and -2 for a display that must
    // be renewed.
    return m_currentStateId < 0 ? nullptr : m_image.GetState(m_currentStateId);
}

void CDlgImageInfoNT::FillStates(int selectId)
{
    // Clearing the list and setting the row would otherwise emit currentRowChanged and run
    // ShowSelection on a list that is half filled.
    const QSignalBlocker blocker(m_states);
    m_states->clear();
    int selectRow = -1;
    for (const auto& [id, state] : m_image.GetStates()) {
        // Given the list as its parent, the item is appended to it at once, so its row is count()
        // - 1 below.
        auto* item = new QListWidgetItem(tr("State %1").arg(id), m_states);
        item->setData(Qt::UserRole, id);
        if (!state.IsValid()) {
            item->setIcon(QIcon::fromTheme("image-missing", style()->standardIcon(QStyle::SP_MessageBoxWarning)));
            item->setToolTip(tr("This state has no picture yet."));
        }
        if (id == selectId)
            selectRow = m_states->count() - 1;
    }
    // Row -1, when the wanted ID was not found, leaves no current item.
    m_states->setCurrentRow(selectRow);
    // Neither an ID nor the -1 of an empty selection equals -2, so ShowSelection goes on to
    // ShowState even if the same state stays selected or the last one has just been deleted.
    m_currentStateId = -2; // shows the state anew
    ShowSelection();
}

void CDlgImageInfoNT::ShowSelection()
{
    QListWidgetItem* item = m_states->currentItem();
    // The ID is read from the item's data, because row and ID differ as soon as there are gaps:
    // with states 0 and 5, row 1 is state 5.
    const int id = item ? item->data(Qt::UserRole).toInt() : -1;
    m_load->setEnabled(item);
    m_delete->setEnabled(item);
    // The buttons are set before this return, so they are right even when the state shown stays
    // the same.
    if (id == m_currentStateId)
        return;
    m_currentStateId = id;
    ShowState();
}

void CDlgImageInfoNT::ShowState()
{
    const CVisualPanelImageState* state = CurrentState();
    // The picture is loaded only for a state that has one, and a failed load is treated below like
    // a missing picture.
    const bool shown = state && state->IsValid() && m_picture->LoadFromData(state->MimeType, state->StreamData);
    m_fault->hide();
    if (!shown) {
        // Empty data takes the place of the former state's picture, which would otherwise stay in
        // view.
        m_picture->LoadFromData({}, {});
        ClearProperties();
        return;
    }
    m_mimeType->setText(state->MimeType);
    m_size->setText(QString("%1 x %2").arg(state->SizeImage.width()).arg(state->SizeImage.height()));
    m_bits->setText(QString::number(state->GetPixelFormatSize()));
    // One decimal place and units of 1024 are used, so 1536 bytes are shown as 1.5 kB in an
    // English locale.
    m_dataSize->setText(locale().formattedDataSize(state->StreamData.size(), 1, QLocale::DataSizeTraditionalFormat));
    // The check box has to be set before ShowTransparency, which reads it to decide whether the
    // colour is visible.
    m_transparent->setChecked(state->Transparent);
    m_transparentColor->SetColor(state->TransparentColor);
    ShowTransparency();
}

void CDlgImageInfoNT::ClearProperties()
{
    for (QLineEdit* field : {m_mimeType, m_size, m_bits, m_dataSize})
        field->clear();
    // ShowTransparency makes these visible again when a state with a suitable picture is shown.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_transparent, m_transparentColor, m_colorText})
        widget->hide();
}

// Called when the picture control reports that it could not draw. The properties are emptied too,
// so that the message does not stand beside figures for a picture that is not seen.
void CDlgImageInfoNT::ShowFault(PictureFault fault)
{
    ClearProperties();
    m_fault->setText(tr("This picture cannot be shown: %1.").arg(FaultText(fault)));
    m_fault->show();
}

void CDlgImageInfoNT::ShowTransparency()
{
    const CVisualPanelImageState* state = CurrentState();
    // A transparent colour is offered only for a picture without an alpha channel of its own. For
    // the others the fields are hidden and the picture control gets no colour, even if the state
    // has Transparent set.
    const bool keyed = state && state->IsValid() && !state->IsHasAlpha();
    m_transparent->setVisible(keyed);
    m_transparentColor->setVisible(keyed && m_transparent->isChecked());
    m_colorText->setVisible(keyed && m_transparent->isChecked());
    if (!state)
        return;
    m_colorText->setText(ColorText(state->TransparentColor));
    // The colour reaches the picture control only while the state is marked transparent; an empty
    // optional switches it off, though the state still remembers its colour.
    m_picture->SetTransparentColor(keyed && state->Transparent ? std::optional(state->TransparentColor) : std::nullopt);
}

// Both the colour button and a click in the picture end here, so button, state, text and picture
// agree on the colour. The Transparent mark of the state is not touched.
void CDlgImageInfoNT::ApplyTransparentColor(tagColor color)
{
    m_transparentColor->SetColor(color);
    if (CVisualPanelImageState* state = CurrentState())
        state->TransparentColor = color;
    ShowTransparency();
}

bool CDlgImageInfoNT::eventFilter(QObject* watched, QEvent* event)
{
    // The colour button is visible only for a picture without alpha whose check box is ticked, so
    // its visibility tells whether a click may pick a colour. Other events go on to the dialog's
    // own filter.
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress && !m_readOnly &&
        m_transparentColor->isVisible()) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        ApplyTransparentColor(m_picture->GetPixel(point.x(), point.y()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CDlgImageInfoNT::ChoosePictureFile()
{
    // A double click in the list and the load button both lead here, and without a state there is
    // nothing to receive a picture.
    if (m_readOnly || !CurrentState())
        return;
    QFileDialog dialog(this, tr("Load Picture"));
    dialog.setObjectName("openPicture");
    const QStringList filters = OpenFilters();
    dialog.setNameFilters(filters);
    // This is the filter for all pictures, which OpenFilters puts last.
    dialog.selectNameFilter(filters.back());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        LoadPicture(dialog.selectedFiles().front());
}

void CDlgImageInfoNT::LoadPicture(const QString& path)
{
    CVisualPanelImageState* state = CurrentState();
    if (m_readOnly || !state)
        return;
    QString error;
    // The read is bounded by the limit for pictures; if it fails, the reason in error is shown and
    // the state keeps its old picture.
    const std::optional<QByteArray> bytes = ReadWholeFile(path, FileBound::Picture, &error);
    if (!bytes) {
        TellNotLoaded(path, error);
        return;
    }
    // Counts the loads under way. TakePicture takes one off for each result, so several may run at
    // once.
    ++m_loading;
    // The result may come after the dialog has closed, so the callback holds a QPointer, which
    // turns null when the dialog is destroyed. The state is remembered by ID and not by pointer,
    // since it may be deleted in the meantime.
    g_fLoadPictureIntoStateLater(*bytes, [dialog = QPointer(this), path,
                                          id = state->id](const CVisualPanelImageState* loaded, PictureFault fault) {
        if (dialog)
            dialog->TakePicture(path, id, loaded, fault);
    });
}

void CDlgImageInfoNT::TakePicture(const QString& path, int id, const CVisualPanelImageState* picture,
                                  PictureFault fault)
{
    // Done ahead of the early returns, so that the count also falls when the load failed or the
    // state is gone.
    --m_loading;
    CVisualPanelImageState* state = m_image.GetState(id);
    // The state went while its picture was read.
    if (!state)
        return;
    if (!picture) {
        TellNotLoaded(path, FaultText(fault));
        return;
    }
    // Worked on as a copy, so the state is replaced in one assignment after its own ID and
    // transparency have been carried over.
    CVisualPanelImageState loaded = *picture;
    // The picture is new; the state keeps its address and its transparent colour.
    loaded.id = state->id;
    loaded.Transparent = state->Transparent;
    loaded.TransparentColor = state->TransparentColor;
    *state = loaded;
    // A picture for the first state also names the image: pump.png puts "pump" in the name field,
    // replacing what was typed there. Pictures of other states leave the name alone. The image
    // itself gets the name on accept.
    if (state->id == m_image.GetStates().begin()->first)
        m_name->setText(QFileInfo(path).completeBaseName());
    // This also selects the loaded state, even if the user has moved to another one while the
    // picture was being read.
    FillStates(state->id);
    emit pictureLoaded();
}

void CDlgImageInfoNT::TellNotLoaded(const QString& path, const QString& reason)
{
    CMessagePrompts(this, CMessagePrompts::Title::Window)
        .ShowError(tr("%1 could not be loaded: %2\nChoose a PNG, JPEG, BMP, GIF or SVG picture.")
                       .arg(QFileInfo(path).fileName(), reason));
}

// Gives the part of a sentence that ShowFault and TellNotLoaded put after a colon, hence the small
// first letter and the missing full stop.
QString CDlgImageInfoNT::FaultText(PictureFault fault)
{
    switch (fault) {
    case PictureFault::OverBudget:
        return tr("it has too many elements to draw");
    case PictureFault::Damaged:
        return tr("it is damaged: it breaks off, or it claims more pixels than its file holds");
    case PictureFault::TooCostly:
        return tr("it takes too long or too much memory to draw");
    case PictureFault::MakerMissing:
        return tr("the program's picture maker is missing from its folder; install the program again");
    // None and NotAPicture share the general text after the switch.
    case PictureFault::None:
    case PictureFault::NotAPicture:
        break;
    }
    return tr("it is no picture of these kinds");
}

void CDlgImageInfoNT::ChooseSaveFile()
{
    const CVisualPanelImageState* state = CurrentState();
    if (!state || !state->IsValid())
        return;
    // The type found for the state's MIME type supplies the extension. With the extension png,
    // state 2 of an image stored as "pump" is offered as pump_2.png; a name typed but not yet
    // accepted is not used.
    const tagPictureType* type = g_fFindPictureType(state->MimeType);
    const QString extension = type ? type->extensions.front() : QString();
    const QString description = type ? QCoreApplication::translate("PictureFile", type->description) : tr("Picture");
    QFileDialog dialog(this, tr("Save Picture"), QString("%1_%2.%3").arg(m_image.Name).arg(state->id).arg(extension),
                       QString("%1 (*.%2)").arg(description, extension));
    dialog.setObjectName("savePicture");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Adds the extension when the user types a file name without one.
    dialog.setDefaultSuffix(extension);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SavePicture(dialog.selectedFiles().front());
}

void CDlgImageInfoNT::SavePicture(const QString& path)
{
    const CVisualPanelImageState* state = CurrentState();
    // Tested here as well, so the method does not rely on ChooseSaveFile having done so. Read-only
    // is no obstacle, as the image is not changed.
    if (!state || !state->IsValid())
        return;
    QString error;
    if (!WriteFileSafely(path, g_fPictureFileBytes(*state), &error))
        CMessagePrompts(this, CMessagePrompts::Title::Window)
            .ShowError(tr("The picture could not be saved as %1: %2\nChoose another folder or name.")
                           .arg(QDir::toNativeSeparators(path), error));
}

void CDlgImageInfoNT::AddState(int id)
{
    // An ID already in use is left alone, so an existing state and its picture are not replaced.
    if (m_readOnly || m_image.GetState(id))
        return;
    m_image.AddState(id);
    // Selects the new state, which makes it the target of the next picture to be loaded.
    FillStates(id);
}

void CDlgImageInfoNT::DeleteState()
{
    if (m_readOnly || !CurrentState())
        return;
    if (!CMessagePrompts(this, CMessagePrompts::Title::Window)
             .AskBeforeDiscarding(tr("Delete state %1 and its picture?").arg(m_currentStateId)))
        return;
    // The selection stays at the same row, or moves to the new last row if the end was deleted. Of
    // three states, deleting row 2 leaves a count of 2 and min(2, 1) selects row 1; deleting row 0
    // selects the state that followed it. With none left, -1 clears the selection.
    const int row = m_states->currentRow();
    m_image.DeleteState(m_currentStateId);
    const int count = static_cast<int>(m_image.GetStates().size());
    int selectId = -1;
    if (count > 0)
        selectId = std::next(m_image.GetStates().begin(), std::min(row, count - 1))->first;
    FillStates(selectId);
}

void CDlgImageInfoNT::ChangeStateID()
{
    if (m_readOnly || !CurrentState())
        return;
    CDlgImageStateID ask(m_image, m_currentStateId, this);
    // Accepting the present ID changes nothing and ends here.
    if (ask.exec() != QDialog::Accepted || ask.GetStateID() == m_currentStateId)
        return;
    m_image.ChangeStateID(m_currentStateId, ask.GetStateID());
    // m_currentStateId still holds the old ID at this point; rebuilding the list with the new one
    // selected brings it up to date.
    FillStates(ask.GetStateID());
}

void CDlgImageInfoNT::accept()
{
    // The name is stored without blanks at its ends. Cancel does not come through here, so the
    // image then keeps its former name, while changes already made to its states remain.
    m_image.Name = m_name->text().trimmed();
    QDialog::accept();
}
