/*
 * Builds a subroutine call from a chosen subroutine and a grid with one row per parameter. The
 * constructor takes the initial line apart, lists the project's subroutines and selects the one
 * that the line names. Each new choice refills the grid from that subroutine's local variables,
 * and the initial operands return whenever the initial subroutine is shown. On OK the operands are
 * read in row order, joined behind the mnemonic and the name, and given to Place(). The order of
 * the rows is the order of the operands in the line, so it must stay that of the variable table.
 */
#include "app/editors/ladder/dialogs/DlgLDCallIns.h"

#include "app/framework/grid/VSFlexGrid.h"
#include "datamodel/core/files/ProFileData.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/variables/LVTData.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>

namespace {

enum Column { Name, Address, Class, Type, Operand, Comment, ColumnCount };

constexpr int LongestOperand = 20;
constexpr QSize DialogSize{700, 380};

} // namespace

CDlgLDCallIns::CDlgLDCallIns(CLDDoc& document, const QString& initialLine, QWidget* parent)
    : CEntryDialog(document, parent), m_placing(initialLine.isEmpty() ? Placing::Insert : Placing::Replace),
      m_subroutine(new QComboBox), m_grid(new CVSFlexGrid(CVSFlexGrid::HeaderColumn::None))
{
    // With CALLP as a call mnemonic, "CALLP SBR1 M0 D5" leaves CALLP in m_mnemonic, SBR1 in
    // m_initialName, and M0 and D5 as parameters. Any other line leaves the name empty, so no
    // subroutine is preselected.
    for (const QStringView word : SplitILLine(initialLine).words)
        m_initialParameters << word.toString();
    // Editing the operands of a pulsed call must not make it one that runs in every scan.
    if (m_initialParameters.size() > 1 && IsCallMnemonic(m_initialParameters.front())) {
        m_mnemonic = m_initialParameters.takeFirst().toUpper();
        m_initialName = m_initialParameters.takeFirst();
    }
    CreateControls();
    FillSubroutines();
    m_subroutine->setCurrentIndex(m_subroutine->findText(m_initialName, Qt::MatchFixedString));
    // Setting the index in code does not emit activated, so the grid has to be filled by a direct
    // call.
    OnSelChangeSubroutine();
}

void CDlgLDCallIns::accept()
{
    // CollectParameters reads the grid's cells, so text still being typed in one has to reach the
    // grid first.
    m_grid->CommitEdit();
    if (m_subroutine->currentIndex() < 0) {
        CMessagePrompts(this).Warn(tr("Choose the subroutine to call. Subroutines are added in the project tree."));
        return m_subroutine->setFocus();
    }
    const std::optional<QStringList> parameters = CollectParameters();
    // The dialog closes only if the document takes the line, such as "CALL SBR1 M0 D5". Otherwise
    // it stays open with its entries for correction.
    if (parameters && Place((QStringList{m_mnemonic, m_subroutine->currentText()} + *parameters).join(u' '), m_placing))
        CEntryDialog::accept();
    else
        m_grid->setFocus();
}

void CDlgLDCallIns::CreateControls()
{
    SetCaption(tr("Subroutine Call"));
    m_subroutine->setObjectName("subroutine");
    m_subroutine->setPlaceholderText(tr("Choose a subroutine"));
    connect(m_subroutine, &QComboBox::activated, this, &CDlgLDCallIns::OnSelChangeSubroutine);

    m_grid->setObjectName("parameters");
    m_grid->SetHeaders({tr("Parameter"), tr("Address"), tr("Class"), tr("Data type"), tr("Operand"), tr("Comment")});
    m_grid->SetEditable(true);
    m_grid->setTabKeyNavigation(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < ColumnCount; ++column) {
        // Six columns share 700 / 7 = 100 each; the stretched last one takes what remains.
        m_grid->SetColWidth(column, DialogSize.width() / (ColumnCount + 1));
        m_grid->ColumnStyle(column).editable = column == Operand;
    }
    m_grid->ColumnStyle(Operand).maxLength = LongestOperand;

    auto* form = new QFormLayout;
    form->addRow(tr("&Subroutine:"), m_subroutine);
    auto* content = new QVBoxLayout;
    content->addLayout(form);
    content->addWidget(m_grid);
    SetContent(content);
    resize(DialogSize);
}

void CDlgLDCallIns::FillSubroutines()
{
    for (const tagFileProp& unit : Services().project.GetProjectFileList()) {
        // The unit being edited is not offered to itself. A unit without a caption is left out
        // too, as the caption is what the call line names.
        if (unit.ProgType == ProgType::Subroutine && unit.id != Document().GetPOUID() && !unit.Caption.isEmpty())
            m_subroutine->addItem(unit.Caption, unit.id);
    }
}

void CDlgLDCallIns::OnSelChangeSubroutine()
{
    // activated also fires when the same entry is picked again. Returning here keeps the operands
    // typed so far.
    if (std::exchange(m_shownSubroutine, m_subroutine->currentIndex()) == m_subroutine->currentIndex())
        return;
    // Only the header row stays, so parameter rows start at 1 and a row's number is also the
    // parameter's number.
    m_grid->SetRows(1);
    const std::optional<tagFileProp> unit = Services().project.GetFileProp(m_subroutine->currentData().toInt());
    if (unit && unit->Data && unit->Data->GetLVTData())
        FillParameters(*unit->Data->GetLVTData());
    if (m_subroutine->currentText().compare(m_initialName, Qt::CaseInsensitive) == 0)
        DistributeParameters();
    m_grid->Select(1, Operand);
}

void CDlgLDCallIns::FillParameters(const CLVTData& variables)
{
    for (const CLVTItem& variable : variables.GetItems()) {
        if (!variable.IsParameter())
            continue;
        const int row = m_grid->GetRows();
        m_grid->SetRows(row + 1);
        const std::pair<Column, QString> cells[] = {{Name, variable.GetValueName()},
                                                    {Address, variable.GetAddress()},
                                                    {Class, variable.GetParamTypeStr()},
                                                    {Type, variable.GetDataTypeStr()},
                                                    {Comment, variable.GetComment()}};
        for (const auto& [column, text] : cells) {
            m_grid->SetText(row, column, text);
            m_grid->SetCellBackColor(row, column, palette().color(QPalette::Button));
        }
    }
}

void CDlgLDCallIns::DistributeParameters()
{
    // Operands go in by position. If the subroutine has three parameters and the line had only M0
    // and D5, value() gives an empty text for row 3, which CollectParameters then asks for.
    for (int row = 1; row < m_grid->GetRows(); ++row)
        m_grid->SetText(row, Operand, m_initialParameters.value(row - 1));
}

std::optional<QStringList> CDlgLDCallIns::CollectParameters()
{
    QStringList parameters;
    for (int row = 1; row < m_grid->GetRows(); ++row) {
        // "M0 M1" splits into two words and is refused, while " M0 " is trimmed and passes.
        const QString operand = m_grid->GetText(row, Operand).trimmed();
        // A blank would pass two operands, and shift all that follow to the wrong parameters.
        if (operand.isEmpty() || SplitILLine(operand).words != std::vector{QStringView(operand)}) {
            m_grid->Select(row, Operand);
            CMessagePrompts(this).Warn(operand.isEmpty() ? tr("Parameter %1 has no operand.").arg(row)
                                                         : tr("Parameter %1 takes one operand only.").arg(row));
            return std::nullopt;
        }
        parameters << operand;
    }
    return parameters;
}
