#include "app/shell/exchange/DLGProgInOrOut.h"

#include "app/framework/grid/VSFlexGrid.h"
#include "app/services/Services.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/DataCenter.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

CDLGProgInOrOut::CDLGProgInOrOut(Mode mode, const tagServices& services, CProjectSession& session, CUnitService& units,
                                 QWidget* parent)
    : QDialog(parent), m_mode(mode), m_exchange(services, session, units, this), m_folder(new QLineEdit),
      m_grid(new CVSFlexGrid(CVSFlexGrid::HeaderColumn::None)), m_refusals(new QLabel)
{
    setWindowTitle(IsImport() ? tr("Import Programs") : tr("Export Programs"));
    std::ranges::copy_if(services.project.GetProjectFileList(), std::back_inserter(m_programs),
                         [](const tagFileProp& unit) { return unit.ProgType != ProgType::None; });
    SetUpGrid();
    CreateLayout();

    const QString folder = CConfigPersist::ReadText(FolderSetting());
    m_folder->setText(folder.isEmpty() ? services.module.GetDataCenter().GetProjectPath() : folder);
    FillGrid();
}

const char* CDLGProgInOrOut::FolderSetting() const
{
    return IsImport() ? "RecentProjectInFileName" : "RecentProjectOutPath";
}

void CDLGProgInOrOut::SetUpGrid()
{
    m_grid->setObjectName("programs");
    m_grid->SetHeaders(IsImport() ? QStringList{{}, tr("File"), tr("Kind"), tr("Name in the project"), tr("Comment")}
                                  : QStringList{{}, tr("Program"), tr("Kind"), tr("File name"), tr("Comment")});
    const std::pair<Column, int> widths[] = {{Tick, 33}, {Source, 200}, {Kind, 130}, {Target, 200}};
    for (const auto& [column, width] : widths)
        m_grid->SetColWidth(column, width);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->SetEditable(true);
    m_grid->ColumnStyle(Source).editable = false;
    m_grid->ColumnStyle(Kind).editable = false;
}

void CDLGProgInOrOut::CreateLayout()
{
    constexpr QSize firstSize{800, 440};
    m_folder->setObjectName("folder");
    m_folder->setReadOnly(true);
    auto* browse = new QPushButton(tr("&Browse..."));
    browse->setObjectName("browse");
    browse->setAutoDefault(false);
    auto* folderBox = new QGroupBox(IsImport() ? tr("Import from the folder") : tr("Export to the folder"));
    auto* folderRow = new QHBoxLayout(folderBox);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* run = buttons->addButton(IsImport() ? tr("&Import") : tr("&Export"), QDialogButtonBox::AcceptRole);
    run->setObjectName("run");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderBox);
    layout->addWidget(m_grid);
    m_refusals->setObjectName("refusedFiles");
    m_refusals->setWordWrap(true);
    m_refusals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_refusals->hide();
    layout->addWidget(m_refusals);
    layout->addWidget(buttons);
    resize(firstSize);

    connect(run, &QPushButton::clicked, this, &CDLGProgInOrOut::Run);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDLGProgInOrOut::reject);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, windowTitle(), m_folder->text());
        SetFolder(folder.isEmpty() ? m_folder->text() : folder);
    });
}

void CDLGProgInOrOut::SetFolder(const QString& folder)
{
    m_folder->setText(folder);
    CConfigPersist::WriteValue(FolderSetting(), folder);
    if (IsImport())
        FillGrid();
}

void CDLGProgInOrOut::FillGrid()
{
    m_grid->SetRows(1);
    if (IsImport()) {
        tagFolderScan scan = CUnitExchange::Scan(m_folder->text());
        m_files = std::move(scan.files);
        for (const tagInFileHead& file : m_files)
            AddRow(file.name, file.progType, file.comment);
        m_refusals->setText(tr("Not listed:") + u'\n' + scan.refusals.join(u'\n'));
        m_refusals->setVisible(!scan.refusals.isEmpty());
    } else {
        for (const tagFileProp& unit : m_programs)
            AddRow(unit.Caption, unit.ProgType, unit.FileDesc);
    }
    if (m_grid->GetRows() > 1) {
        m_grid->Select(1, Tick);
        m_grid->setFocus();
    }
}

void CDLGProgInOrOut::AddRow(const QString& name, ProgType kind, const QString& comment)
{
    const int row = m_grid->GetRows();
    m_grid->SetRows(row + 1);
    m_grid->SetChecked(row, Tick, false);
    m_grid->SetText(row, Source, name);
    m_grid->SetText(row, Kind,
                    kind == ProgType::Main         ? tr("Main program")
                    : kind == ProgType::Subroutine ? tr("Subroutine")
                                                   : tr("Interrupt routine"));
    m_grid->SetText(row, Target, name);
    m_grid->SetText(row, Comment, comment);
}

CUnitExchange::Outcome CDLGProgInOrOut::Transfer(int row)
{
    const QString name = m_grid->GetText(row, Target).trimmed();
    const QString comment = m_grid->GetText(row, Comment);
    return IsImport() ? m_exchange.Import(m_files.at(row - 1), name, comment)
                      : m_exchange.Export(m_programs.at(row - 1), m_folder->text(), name, comment);
}

void CDLGProgInOrOut::Run()
{
    m_grid->CommitEdit();
    int succeeded = 0;
    int failed = 0;
    for (int row = 1; row < m_grid->GetRows() && !(IsImport() && failed > 0); ++row) {
        if (!m_grid->IsChecked(row, Tick))
            continue;
        const CUnitExchange::Outcome outcome = Transfer(row);
        ++(outcome == CUnitExchange::Outcome::Done ? succeeded : failed);
        if (outcome != CUnitExchange::Outcome::Refused)
            m_grid->SetChecked(row, Tick, false);
    }
    m_grid->Select(0, 0);

    CMessagePrompts prompts(this);
    if (succeeded + failed == 0) {
        prompts.Warn(IsImport() ? tr("Tick the files to import.") : tr("Tick the programs to export."));
        return;
    }
    const QString summary = IsImport() ? tr("Imported: %1. Failed: %2.") : tr("Exported: %1. Failed: %2.");
    prompts.Warn(summary.arg(succeeded).arg(failed));
}
