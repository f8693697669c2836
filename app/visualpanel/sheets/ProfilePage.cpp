/*
 * Edits an object's rectangle through four number boxes, filled from the object and given limits
 * from the panel size. The boxes accept numbers outside those limits; Validate is what refuses
 * them, reading the typed text and stopping at the first bad box. The object is written only after
 * all four have passed and the caller asks for more than a check.
 */
#include "app/visualpanel/sheets/ProfilePage.h"

#include "app/services/Prompts.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "platform/Numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <climits>

/// A number box whose arrows stay within the panel, while any number may be typed, so that the page can say what is
/// allowed.
class CPixelBox : public QSpinBox
{
public:
    CPixelBox(const QString& objectName, int lowest, int highest, int value) : m_lowest(lowest), m_highest(highest)
    {
        setObjectName(objectName);
        // Much wider than the real limits, so that an out-of-range number stays as typed. The
        // limits kept in m_lowest and m_highest are applied by stepBy and Validate.
        setRange(-99999, 99999);
        setValue(value);
        setSuffix(CDlgControlProfile::tr(" px"));
        setToolTip(CDlgControlProfile::tr("%1 to %2 pixels").arg(lowest).arg(highest));
        setMinimumWidth(fontMetrics().horizontalAdvance("-000000 px") + 40);
    }

    int Lowest() const { return m_lowest; }
    int Highest() const { return m_highest; }
    /// What is typed; 0 for what is no number.
    int Typed() const { return LeadingInt(cleanText().trimmed()); }

    // Steps from the typed number and pulls the result into the limits: with 0 to 639, typing 5000
    // and stepping down once gives 639.
    void stepBy(int steps) override
    {
        setValue(std::clamp(Typed() + steps, m_lowest, m_highest));
        selectAll();
    }

protected:
    // QSpinBox alone would judge by the wide range. Here a number above the limits can only step
    // down and one below them only up, so the arrows lead back into range.
    StepEnabled stepEnabled() const override
    {
        const int value = Typed();
        StepEnabled enabled;
        if (value < m_highest)
            enabled |= StepUpEnabled;
        if (value > m_lowest)
            enabled |= StepDownEnabled;
        return enabled;
    }

private:
    int m_lowest;
    int m_highest;
};

namespace {

QSize PanelSizeOf(const CControl& object)
{
    const CContainer* container = object.GetContainer();
    if (!container)
        return {};
    if (const CVisualPanelCtx* panel = container->GetSettings())
        return panel->sizeDocView;
    return container->GetPanelSize();
}

} // namespace

CDlgControlProfile::CDlgControlProfile(CDlgTabSheet& sheet, CControl& object)
    : CDlgTabPage(sheet, tr("Position")), m_object(object)
{
    const QSize panel = PanelSizeOf(object);
    const tagRect& box = object.GetRect(false);
    // A corner counts pixels from 0, so it ends one below the panel's extent: a panel 640 wide
    // allows left 0 to 639 but width up to 640.
    m_left = new CPixelBox("left", 0, panel.width() - 1, box.left);
    m_top = new CPixelBox("top", 0, panel.height() - 1, box.top);
    m_width = new CPixelBox("width", SmallestSide, panel.width(), box.Width());
    m_height = new CPixelBox("height", SmallestSide, panel.height(), box.Height());
    // A kind of one size keeps it whatever is typed.
    if (object.GetFlags().testFlag(ControlFlag::FixedSize)) {
        for (CPixelBox* side : {m_width, m_height}) {
            // Validate checks and reads the disabled boxes too, so this constant is the side that
            // reaches the object.
            side->setValue(CControl::FixedExtent);
            side->setEnabled(false);
        }
    }

    // One grid for both groups, so that their fields line up.
    auto* grid = new QGridLayout(this);
    // Both helpers share this counter by reference and advance it, so the order of their calls is
    // the order on the page.
    int row = 0;
    const auto addHeading = [&](const QString& text) {
        auto* heading = new QLabel(text);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, row++, 0, 1, 3);
    };
    const auto addRow = [&](const QString& text, CPixelBox* box) {
        grid->addWidget(CPageFields::BuddyLabel(text, box), row, 0);
        grid->addWidget(box, row++, 1);
    };
    addHeading(tr("Top-left corner"));
    addRow(tr("&Left:"), m_left);
    addRow(tr("&Top:"), m_top);
    grid->setRowMinimumHeight(row++, 8);
    addHeading(tr("Size"));
    addRow(tr("&Width:"), m_width);
    addRow(tr("&Height:"), m_height);
    grid->setColumnMinimumWidth(0, 20);
    // The empty third column and the row after the last field take up spare space, which keeps the
    // fields together at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
}

bool CDlgControlProfile::Validate(bool checkOnly)
{
    struct tagCheck
    {
        CPixelBox* box;
        QString message;
    };
    // The order here decides which bad value is reported first. Each text takes its two numbers
    // from the box's own limits.
    const tagCheck checks[] = {
        {m_left, tr("The left edge must lie between %1 and %2 pixels.")},
        {m_top, tr("The top edge must lie between %1 and %2 pixels.")},
        {m_width, tr("The width must be between %1 and %2 pixels.")},
        {m_height, tr("The height must be between %1 and %2 pixels.")},
    };
    for (const tagCheck& check : checks) {
        const CPixelBox& box = *check.box;
        const int value = box.Typed();
        if (value < box.Lowest() || value > box.Highest()) {
            CMessagePrompts(this, CMessagePrompts::Title::Window)
                .ShowError(check.message.arg(box.Lowest()).arg(box.Highest()));
            // Focus moves once the message is closed, with the text selected so that typing
            // replaces it.
            check.box->setFocus();
            check.box->selectAll();
            return false;
        }
    }
    if (checkOnly)
        return true;
    const int left = m_left->Typed();
    const int top = m_top->Typed();
    // The rectangle takes edges, not sides: left 10 and width 30 give a right edge of 40.
    m_object.SetBoundingBox({left, top, left + m_width->Typed(), top + m_height->Typed()}, true);
    return true;
}
