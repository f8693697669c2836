/*
 * Lets the user choose the image of an object, previews it state by state and can give the object
 * the size of the image. A chosen name goes into the shape at once, because Image looks the
 * picture up by the name in the shape; the resizing waits for Validate. The state selector drives
 * the preview through ShowState and RefreshPreview, and a newly chosen image refreshes it for the
 * same state.
 */
#include "app/visualpanel/sheets/ImagePage.h"

#include "app/framework/pictures/PictureCtrl.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlShape.h"
#include "app/visualpanel/sheets/ImageStateFacts.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "app/visualpanel/sheets/ShapeButton.h"
#include "app/visualpanel/sheets/StateSelector.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int PictureMargin = 16;

QLabel* Value(const QString& objectName)
{
    auto* value = new QLabel;
    value->setObjectName(objectName);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("0000000000"));
    return value;
}

/// The state of that index when it has a picture.
const CVisualPanelImageState* ValidState(const CVisualPanelImageInfo* image, int index)
{
    const CVisualPanelImageState* state = image ? image->GetState(index) : nullptr;
    return state && state->IsValid() ? state : nullptr;
}

} // namespace

// m_chooser is made from m_name, so m_name must stay declared before it in the class: members are
// initialised in the order of their declaration.
CDlgControlShape::CDlgControlShape(CDlgTabSheet& sheet, CControlShape& shape, CControl& object, int stateCount)
    : CDlgStatePage(sheet, tr("Image")), m_shape(shape), m_object(object), m_name(new QLineEdit),
      m_chooser(new CShapeButton(sheet.GetServices().chooseImage, m_name)),
      m_sizeToImage(new QCheckBox(tr("&Size the object to the image"))), m_width(Value("imageWidth")),
      m_height(Value("imageHeight")), m_dataSize(Value("imageDataSize")),
      m_picture(new CPictureCtrl(PictureMargin, true))
{
    m_name->setObjectName("imageName");
    // Only the button changes the name: the keyboard goes there first.
    m_name->setFocusPolicy(Qt::ClickFocus);
    m_sizeToImage->setObjectName("sizeToImage");
    m_picture->setObjectName("picture");
    m_picture->setMinimumSize(200, 150);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(m_chooser);
    auto* facts = new QFormLayout;
    facts->addRow(tr("Width (pixels):"), m_width);
    facts->addRow(tr("Height (pixels):"), m_height);
    facts->addRow(tr("Data size:"), m_dataSize);

    auto* grid = new QGridLayout(this);
    grid->addWidget(CPageFields::BuddyLabel(tr("I&mage:"), m_chooser), 0, 0);
    grid->addLayout(nameRow, 0, 1, 1, 2);
    grid->addWidget(m_sizeToImage, 1, 1, 1, 2);
    grid->addWidget(CPageFields::BuddyLabel(tr("S&tate:"), m_states), 2, 0);
    grid->addWidget(m_states, 2, 1, 1, 2);
    grid->addWidget(m_picture, 3, 1);
    grid->addLayout(facts, 3, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    // Connected before the first state is chosen below, so that this choice can already reach
    // ShowState and fill the preview.
    connect(m_states, &CStateSelector::StateChosen, this, &CDlgControlShape::ShowState);
    connect(m_chooser, &CShapeButton::ImageClicked, this, [this] {
        m_shape.ImageName = m_chooser->GetImageName();
        RefreshPreview();
    });

    m_chooser->SetImageName(shape.ImageName);
    m_states->SetStateCount(stateCount);
    // The tick is derived from the sizes, not read from the shape: an object of 200 by 100 starts
    // ticked when the first state is 200 by 100. Another size, or no usable picture, leaves it
    // off.
    if (const CVisualPanelImageState* first = ValidState(Image(), 0))
        m_sizeToImage->setChecked(object.GetRect(false).Size() == first->SizeImage);
    m_states->ChooseState(0);
}

// Looked up anew at each call rather than kept, since the name can change while the page is open.
// The result is null for an object without a container.
const CVisualPanelImageInfo* CDlgControlShape::Image() const
{
    const CContainer* container = m_object.GetContainer();
    return container ? container->GetImage(m_shape.ImageName) : nullptr;
}

void CDlgControlShape::ShowState(int state)
{
    m_current = state;
    // A negative state means that none is chosen; the last preview then stays as it is.
    if (m_current >= 0)
        RefreshPreview();
}

void CDlgControlShape::RefreshPreview()
{
    g_fShowImageState(ValidState(Image(), m_current), *m_picture, *m_width, *m_height, *m_dataSize);
}

bool CDlgControlShape::Validate(bool checkOnly)
{
    if (checkOnly)
        return true;
    m_shape.ImageName = m_chooser->GetImageName();
    if (m_sizeToImage->isChecked()) {
        // The top left corner stays and only the size changes. Without a usable first state the
        // object keeps its size, even when the box is ticked.
        if (const CVisualPanelImageState* first = ValidState(Image(), 0)) {
            const tagRect& box = m_object.GetRect(false);
            m_object.SetBoundingBox(tagRect::FromSize(box.TopLeft(), first->SizeImage), true);
        }
    }
    return true;
}
