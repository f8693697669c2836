/*
 * Lets the user edit a picture object and a text object, each through a single page in its own
 * sheet. The picture page works from the name held by its chooser: that name gives the image, the
 * image fills the list of states, and the selected state fills the preview and the size fields.
 * The text page edits the first label of its object together with the blinking time. Both pages
 * write to their object when they are validated for real, not while they are merely checked.
 */
#include "app/visualpanel/sheets/kinds/StaticSheets.h"

#include "app/framework/pictures/PictureCtrl.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/StaticText.h"
#include "app/visualpanel/sheets/ImageStateFacts.h"
#include "app/visualpanel/sheets/LabelTextEdit.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "app/visualpanel/sheets/ShapeButton.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

constexpr int PreviewMargin = 16;

QLineEdit* ReadOnly(const QString& objectName)
{
    QLineEdit* edit = CPageFields::Edit(objectName, {});
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// The chooser is built with the name field, so m_imageName has to stay declared before m_chooser:
// members are initialised in the order of their declaration.
CDlgStaticImageGeneral::CDlgStaticImageGeneral(CDlgTabSheet& sheet, CStaticImage& image)
    : CDlgTabPage(sheet, tr("General")), m_object(image), m_imageName(ReadOnly("imageName")),
      m_chooser(new CShapeButton(sheet.GetServices().chooseImage, m_imageName)),
      m_states(CPageFields::Combo("imageState")),
      m_sizeToImage(CPageFields::Check("sizeToImage", tr("&Size the object to the picture"), false)),
      m_width(ReadOnly("stateWidth")), m_height(ReadOnly("stateHeight")), m_dataSize(ReadOnly("stateDataSize")),
      m_picture(new CPictureCtrl(PreviewMargin, true))
{
    m_imageName->setMinimumWidth(180);
    m_imageName->setFocusPolicy(Qt::ClickFocus);
    m_chooser->setObjectName("chooseImage");
    m_chooser->setText(tr("&Choose..."));
    // Has to come before the states are filled, because Image() looks the picture up by the
    // chooser's name.
    m_chooser->SetImageName(image.GetImage().ImageName);
    m_picture->setObjectName("preview");
    m_picture->setMinimumSize(200, 150);

    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(m_imageName, 1);
    imageRow->addWidget(m_chooser);
    auto* form = new QFormLayout;
    form->addRow(tr("Image:"), imageRow);
    form->addRow(tr("S&tate:"), m_states);
    form->addRow(m_sizeToImage);
    form->addRow(tr("Width (pixels):"), m_width);
    form->addRow(tr("Height (pixels):"), m_height);
    form->addRow(tr("Picture data:"), m_dataSize);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_picture, 1);

    FillStates(image.StateIndex);
    ShowState();
    // QComboBox emits activated when the user picks an entry, not when code fills or selects. That
    // is why each FillStates() here is followed by its own ShowState().
    connect(m_states, &QComboBox::activated, this, &CDlgStaticImageGeneral::ShowState);
    connect(m_chooser, &CShapeButton::ImageClicked, this, [this] {
        // The selected id is read before FillStates() clears the list, so a new image keeps the
        // same state if it has one with that id.
        FillStates(CPageFields::SelectedData(*m_states));
        ShowState();
    });
}

// Goes by the chooser's name rather than the object's, so the preview follows a choice that has
// not been applied yet. Null when the object is in no container; callers have to expect null.
const CVisualPanelImageInfo* CDlgStaticImageGeneral::Image() const
{
    const CContainer* container = m_object.GetContainer();
    return container ? container->GetImage(m_chooser->GetImageName()) : nullptr;
}

void CDlgStaticImageGeneral::FillStates(int state)
{
    m_states->clear();
    if (const CVisualPanelImageInfo* image = Image()) {
        // The id travels as item data, so the ids of an image may have gaps: states 0 and 3 become
        // entries 0 and 1 but still select 0 and 3.
        for (const auto& [id, _] : image->GetStates())
            m_states->addItem(tr("State %1").arg(id), id);
    }
    CPageFields::SelectData(*m_states, state);
}

void CDlgStaticImageGeneral::ShowState()
{
    const CVisualPanelImageInfo* image = Image();
    // An empty list has the current index -1; then no state is looked up and null goes on to the
    // display function.
    const CVisualPanelImageState* state =
        image && m_states->currentIndex() >= 0 ? image->GetState(CPageFields::SelectedData(*m_states)) : nullptr;
    if (!g_fShowImageState(state, *m_picture, *m_width, *m_height, *m_dataSize)) {
        m_sizeToImage->setChecked(false);
        return;
    }
    // The tick is derived from the sizes and not stored: an object of 64 by 48 shows it for a
    // picture of 64 by 48, but not for one of 64 by 50. Each newly shown state sets it afresh.
    const tagRect& rect = m_object.GetRect(false);
    m_sizeToImage->setChecked(rect.Width() == state->SizeImage.width() && rect.Height() == state->SizeImage.height());
}

bool CDlgStaticImageGeneral::Validate(bool checkOnly)
{
    if (checkOnly)
        return true;
    m_object.GetImage().ImageName = m_chooser->GetImageName();
    m_object.StateIndex = CPageFields::SelectedData(*m_states);
    const CVisualPanelImageInfo* image = Image();
    const CVisualPanelImageState* state = image ? image->GetState(m_object.StateIndex) : nullptr;
    if (m_sizeToImage->isChecked() && state && state->IsValid()) {
        // The top left corner stays and the other two edges move: with the corner at 10, 20 and a
        // picture of 64 by 48, the box becomes 10, 20, 74, 68.
        const tagRect& rect = m_object.GetRect(false);
        m_object.SetBoundingBox(
            {rect.left, rect.top, rect.left + state->SizeImage.width(), rect.top + state->SizeImage.height()}, true);
    }
    return true;
}

CDlgStaticTextGeneral::CDlgStaticTextGeneral(CDlgTabSheet& sheet, CStaticText& text)
    : CDlgTabPage(sheet, tr("General")), m_object(text), m_blinking(CPageFields::Combo("blinkingTime")),
      m_content(new CLabelTextEdit("content"))
{
    // The object may lack this label, so the pointer is tested before its content is read here and
    // again before anything is stored in it.
    tagLabel* label = text.GetLabel().GetItem(0);
    m_blinking->addItem(CPageFields::NoBlinking(), 0);
    CPageFields::AddBlinkingTimes(*m_blinking);
    CPageFields::SelectData(*m_blinking, static_cast<int>(text.BlinkingTime));
    m_look.Show(label);
    if (label)
        m_content->ShowText(label->Content);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Text:"), m_content);
    m_look.AddRows(*form);
    form->addRow(tr("&Blinking:"), m_blinking);
    UpdateControls();
}

bool CDlgStaticTextGeneral::Validate(bool checkOnly)
{
    // Read once, so that the text tested for being empty is the very text stored below. The test
    // comes before the checkOnly exit, so a mere check refuses an empty text as well.
    const QString content = m_content->StoredText();
    if (content.isEmpty())
        return Refuse(*m_content, tr("Enter the text to show."));
    if (checkOnly)
        return true;
    // The 0 matches the value of the entry for no blinking, added first in the constructor.
    m_object.BlinkingTime = static_cast<quint32>(CPageFields::SelectedData(*m_blinking, 0));
    if (tagLabel* label = m_object.GetLabel().GetItem(0)) {
        m_look.Store(*label);
        label->Content = content;
    }
    return true;
}

void CDlgStaticTextGeneral::UpdateControls()
{
    m_look.UpdateChecks();
}

CDlgStaticImage::CDlgStaticImage(CStaticImage& image, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&image, std::move(services), parent)
{
    AddPage(std::make_unique<CDlgStaticImageGeneral>(*this, image));
    SetObjectCaption(tr("Static Image"));
}

CDlgStaticText::CDlgStaticText(CStaticText& text, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&text, std::move(services), parent)
{
    AddPage(std::make_unique<CDlgStaticTextGeneral>(*this, text));
    SetObjectCaption(tr("Static Text"));
}
