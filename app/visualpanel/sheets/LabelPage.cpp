/*
 * Edits the labels of an object, one for each state, through a single set of fields. The fields
 * hold the font, colour and text of the current state only: ShowLabel writes them back through
 * StoreCurrent before it loads the next state, and CopyToAll and Validate store them as well. The
 * alignment bar is handed the label itself, so StoreCurrent does not deal with the alignment.
 */
#include "app/visualpanel/sheets/LabelPage.h"

#include "app/visualpanel/model/parts/ControlLabel.h"
#include "app/visualpanel/sheets/AlignmentToolBar.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/FontStyleButton.h"
#include "app/visualpanel/sheets/LabelTextEdit.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "app/visualpanel/sheets/StateSelector.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDlgControlLabel::CDlgControlLabel(CDlgTabSheet& sheet, CControlLabel& labels, int stateCount)
    : CDlgStatePage(sheet, tr("Labels")), m_labels(labels),
      m_usedHint(CPageFields::PageHint("labelsUsedHint",
                                       tr("Each state shows its own text. Choose a state to edit its label."))),
      m_unusedHint(CPageFields::PageHint("labelsUnusedHint", tr("The object shows no texts."))),
      m_useLabel(new QCheckBox(tr("Sho&w labels"))), m_editor(new QWidget), m_fontName(new QLabel),
      m_font(new CFontStyleButton(m_fontName)), m_alignment(new CAlignmentToolBar), m_color(new CXColorButton),
      m_content(new CLabelTextEdit("content")), m_copyToAll(new QPushButton(tr("Use this &text for every state")))
{
    m_useLabel->setObjectName("useLabel");
    m_fontName->setObjectName("fontName");
    m_color->setObjectName("textColor");
    m_content->setFixedHeight(m_content->fontMetrics().lineSpacing() * 4 + 12);
    m_copyToAll->setObjectName("copyToAll");

    auto* grid = new QGridLayout(m_editor);
    grid->setContentsMargins({});
    int row = 0;
    // Puts a label and its field in one row. The field is the label's buddy even when a layout
    // with more widgets fills the cell, and the row number moves on once, with the second item.
    const auto addRow = [&](const QString& text, QWidget* field, QLayout* fieldLayout = nullptr) {
        grid->addWidget(CPageFields::BuddyLabel(text, field), row, 0,
                        field == m_content ? Qt::AlignTop : Qt::Alignment());
        if (fieldLayout)
            grid->addLayout(fieldLayout, row++, 1);
        else
            grid->addWidget(field, row++, 1);
    };
    addRow(tr("&State:"), m_states);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontName, 1);
    fontRow->addWidget(m_font);
    addRow(tr("Font:"), m_font, fontRow);
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(m_alignment);
    alignRow->addStretch();
    addRow(tr("Alignment:"), m_alignment, alignRow);
    addRow(tr("&Colour:"), m_color);
    addRow(tr("Te&xt:"), m_content);
    grid->addWidget(m_copyToAll, row++, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    m_color->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_useLabel);
    layout->addWidget(m_usedHint);
    layout->addWidget(m_unusedHint);
    layout->addWidget(m_editor);
    layout->addStretch();

    connect(m_useLabel, &QCheckBox::clicked, this, &CDlgControlLabel::ApplyVisibility);
    connect(m_states, &CStateSelector::StateChosen, this, &CDlgControlLabel::ShowLabel);
    connect(m_copyToAll, &QPushButton::clicked, this, &CDlgControlLabel::CopyToAll);

    m_states->SetStateCount(stateCount);
    m_useLabel->setChecked(labels.UseLabel);
    // setChecked sends no clicked signal, so the first visibility is applied by hand.
    ApplyVisibility();
    m_states->ChooseState(0);
}

void CDlgControlLabel::ApplyVisibility()
{
    const bool used = m_useLabel->isChecked();
    m_usedHint->setVisible(used);
    m_unusedHint->setVisible(!used);
    m_editor->setVisible(used);
}

tagLabel* CDlgControlLabel::CurrentLabel() const
{
    return m_current < 0 ? nullptr : m_labels.GetItem(m_current);
}

void CDlgControlLabel::ShowLabel(int state)
{
    // Must run while m_current still names the old state, or the old text would land in the new
    // state's label. Before the first state is shown m_current must be negative, so that the
    // unfilled fields are not stored.
    StoreCurrent();
    m_current = state;
    tagLabel* label = CurrentLabel();
    m_alignment->SetLabel(label);
    if (!label)
        return;
    m_font->SetFont(label->LogFont);
    m_color->SetColor(label->TextColor);
    m_content->ShowText(label->Content);
}

void CDlgControlLabel::StoreCurrent()
{
    tagLabel* label = CurrentLabel();
    if (!label)
        return;
    label->LogFont = m_font->GetFont();
    label->TextColor = m_color->GetColor();
    label->Content = m_content->StoredText();
}

void CDlgControlLabel::CopyToAll()
{
    // Text typed just now is still only in the field; storing it first makes it the text that is
    // copied.
    StoreCurrent();
    const tagLabel* current = CurrentLabel();
    if (!current)
        return;
    // Only the text is copied; the other labels keep their font and colour. With four labels and
    // state 1 shown, labels 0, 2 and 3 are written.
    for (int index = 0; index < m_labels.GetCount(); ++index) {
        if (index != m_current)
            m_labels.GetItem(index)->Content = current->Content;
    }
}

bool CDlgControlLabel::Validate(bool /*checkOnly*/)
{
    // Stores the fields on a check as well and never refuses. The texts are kept even when the
    // labels are switched off, so they are still there when they are switched on again.
    m_labels.UseLabel = m_useLabel->isChecked();
    StoreCurrent();
    return true;
}

void CDlgControlLabel::UpdateControls()
{
    m_alignment->UpdateChecks();
}
