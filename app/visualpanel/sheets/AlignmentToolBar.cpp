/*
 * Shows the alignment buttons and writes the clicked value into the label given to SetLabel. The
 * Buttons table drives it all: the constructor adds one action per row, and UpdateChecks finds the
 * row again by the action's position. No other action may therefore be added to this bar. The
 * label is only pointed to, so it must stay alive until SetLabel replaces it.
 */
#include "app/visualpanel/sheets/AlignmentToolBar.h"

#include "app/visualpanel/model/parts/ControlLabel.h"

#include <QAction>
#include <QIcon>
#include <QPainter>

namespace {

// One row of the bar. `vertical` chooses Valign over Align, which the value alone cannot tell:
// Center stands for both "Centre" and "Middle".
struct tagAlignmentButton
{
    const char* objectName;
    const char* toolTip;
    bool vertical;
    Alignment value;
};

// In the order of the buttons on the bar.
constexpr tagAlignmentButton Buttons[] = {
    {"alignBottom", QT_TRANSLATE_NOOP("CAlignmentToolBar", "Bottom"), true, Alignment::Bottom},
    {"alignCenter", QT_TRANSLATE_NOOP("CAlignmentToolBar", "Centre"), false, Alignment::Center},
    {"alignLeft", QT_TRANSLATE_NOOP("CAlignmentToolBar", "Left"), false, Alignment::Left},
    {"alignMiddle", QT_TRANSLATE_NOOP("CAlignmentToolBar", "Middle"), true, Alignment::Center},
    {"alignRight", QT_TRANSLATE_NOOP("CAlignmentToolBar", "Right"), false, Alignment::Right},
    {"alignTop", QT_TRANSLATE_NOOP("CAlignmentToolBar", "Top"), true, Alignment::Top},
};

/// Lines of text set as the button says; the icon themes have no vertical alignments of the same look.
QIcon DrawnIcon(const tagAlignmentButton& button)
{
    constexpr int Extent = 16;
    QPixmap pixmap(Extent, Extent);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    // Four lines, 12 and 8 pixels long in turn. The 8-pixel ones start at 2 for left, at 16 - 2 -
    // 8 = 6 for right and at 4 for centre.
    if (!button.vertical) {
        for (int line = 0; line < 4; ++line) {
            const int length = line % 2 ? 8 : 12;
            const int left = button.value == Alignment::Left    ? 2
                             : button.value == Alignment::Right ? Extent - 2 - length
                                                                : (Extent - length) / 2;
            painter.drawLine(left, 3 + 3 * line, left + length, 3 + 3 * line);
        }
        return pixmap;
    }
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.drawRect(1, 1, Extent - 3, Extent - 3);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    // One line inside the frame, at height 4 for top, 11 for bottom and 8 for middle.
    const int y = button.value == Alignment::Top ? 4 : button.value == Alignment::Bottom ? Extent - 5 : Extent / 2;
    painter.drawLine(4, y, Extent - 5, y);
    return pixmap;
}

} // namespace

CAlignmentToolBar::CAlignmentToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName("alignment");
    setIconSize({16, 16});
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const tagAlignmentButton& button : Buttons) {
        QAction* action = addAction(DrawnIcon(button), tr(button.toolTip));
        action->setObjectName(button.objectName);
        action->setCheckable(true);
        // Listens to `triggered`, which setChecked does not emit, so UpdateChecks cannot set off
        // another write.
        connect(action, &QAction::triggered, this, [this, button] {
            if (m_label) {
                (button.vertical ? m_label->Valign : m_label->Align) = button.value;
                emit AlignmentChanged();
            }
            // A click toggles a checkable action by itself. This puts the checks back to the
            // label's values, also when the chosen button is clicked again or there is no label.
            UpdateChecks();
        });
    }
    UpdateChecks();
}

void CAlignmentToolBar::SetLabel(tagLabel* label)
{
    m_label = label;
    UpdateChecks();
}

void CAlignmentToolBar::UpdateChecks()
{
    const QList<QAction*> all = actions();
    for (int index = 0; index < all.size(); ++index) {
        const tagAlignmentButton& button = Buttons[index];
        // One button per axis ends up checked: Left with a Valign of Center checks "alignLeft" and
        // "alignMiddle". Without a label all are unchecked.
        all[index]->setChecked(m_label && (button.vertical ? m_label->Valign : m_label->Align) == button.value);
    }
}
