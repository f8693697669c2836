/*
 * Fills two lists, one of interrupt sources that are still free and one of those that already have
 * a routine, and lets the user settle on a first number and a count. The constructor fills the
 * lists from the hardware description and the project's units, then shows the caller's run;
 * selecting a free row goes through ShowRun into the two number fields. Those fields hold the
 * answer: Fault checks them against the used numbers when the user presses OK, and GetFirst and
 * GetCount read them afterwards.
 */
#include "app/shell/units/DlgIntrSel.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Services.h"
#include "app/shell/units/SortListCtrl.h"
#include "catalogue/XMLHDSetQueryer.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>

namespace {

constexpr int SourceCount = 128;
constexpr int FirstOfBlock = 70;
constexpr int LastOfBlock = 93;

bool IsInBlock(int source)
{
    return source >= FirstOfBlock && source <= LastOfBlock;
}

QLineEdit* CreateNumberEdit(const QString& objectName, const QString& pattern)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    // The validator lets unfinished input stand while the user types, such as a lone minus sign,
    // so Fault has to ask hasAcceptableInput again.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setMaximumWidth(12 * edit->fontMetrics().averageCharWidth());
    return edit;
}

QGroupBox* Framed(const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title);
    (new QVBoxLayout(box))->addWidget(content);
    return box;
}

} // namespace

CDlgIntrSel::CDlgIntrSel(const tagServices& services, const QString& title, int first, int count, QWidget* parent)
    : QDialog(parent), m_freeList(new CSortListCtrl("freeList", {tr("Number"), tr("Source")})),
      m_usedList(new CSortListCtrl("usedList", {tr("Routine"), tr("Number"), tr("Source")})),
      m_first(CreateNumberEdit("first", "-1|[0-9]{1,3}")), m_count(CreateNumberEdit("count", "[1-9][0-9]?"))
{
    setWindowTitle(title);
    auto* lists = new QHBoxLayout;
    lists->addWidget(Framed(tr("Free interrupts"), m_freeList));
    lists->addWidget(Framed(tr("Interrupts in use"), m_usedList));
    auto* run = new QFormLayout;
    run->addRow(tr("&First number:"), m_first);
    run->addRow(tr("Number of &routines:"), m_count);
    auto* buttons = CreateOkCancel(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(run);
    layout->addWidget(buttons);
    resize(120 * fontMetrics().averageCharWidth(), 28 * fontMetrics().lineSpacing());

    FillLists(services);
    ShowRun(first, count);
    // Losing the selection clears the first number, and an empty field fails its pattern, so Fault
    // refuses it.
    connect(m_freeList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (const std::optional<int> source = m_freeList->SelectedNumber())
            ShowRun(*source, 1);
        else
            m_first->clear();
    });
}

QString CDlgIntrSel::Description(const CXMLHDSetQueryer* hardware, int source)
{
    if (source == NoInterrupt)
        return tr("No interrupt");
    // Sources 70 to 93 share the entry of 70, so 85 gets the same text as 70.
    const int described = IsInBlock(source) ? FirstOfBlock : source;
    return hardware && hardware->GetIntrList().contains(described) ? hardware->GetIntrList().at(described) : QString();
}

void CDlgIntrSel::FillLists(const tagServices& services)
{
    const CXMLHDSetQueryer* hardware = services.module.GetHDSetQueryer();
    if (!hardware || hardware->GetIntrList().empty())
        return;
    const auto isOffered = [hardware](int source) {
        return source >= 0 && source < SourceCount && hardware->GetIntrList().contains(source);
    };
    const auto addFree = [&](int source) {
        m_freeList->AddRow(source, {QString::number(source), Description(hardware, source)});
    };

    for (const tagFileProp& unit : services.project.GetProjectFileList()) {
        if (unit.ProgType == ProgType::Interrupt && isOffered(unit.POUID)) {
            m_used.insert(unit.POUID);
            m_usedList->AddRow(unit.POUID,
                               {unit.Caption, QString::number(unit.POUID), Description(hardware, unit.POUID)});
        }
    }
    bool blockIsListed = false;
    for (int source = 0; source < SourceCount; ++source) {
        // The exchange runs only for a free source inside the block, so just the first of them
        // gets a row. With 70 and 71 in use, 72 is listed and 73 to 93 are left out.
        if (isOffered(source) && !m_used.contains(source) && !(IsInBlock(source) && std::exchange(blockIsListed, true)))
            addFree(source);
    }
    // Added last, but its number -1 brings it to the top once the list is sorted.
    addFree(NoInterrupt);
    m_freeList->Sort();
    m_usedList->Sort();
}

void CDlgIntrSel::ShowRun(int first, int count)
{
    m_first->setText(QString::number(first));
    m_count->setText(QString::number(count));
    // Only a source in the block can start a longer run. Choosing 12 locks the fields at 12 and 1,
    // while choosing 72 leaves both open for editing.
    m_first->setEnabled(IsInBlock(first));
    m_count->setEnabled(IsInBlock(first));
}

int CDlgIntrSel::GetFirst() const
{
    return m_first->text().toInt();
}

int CDlgIntrSel::GetCount() const
{
    return m_count->text().toInt();
}

QString CDlgIntrSel::Fault() const
{
    if (!m_first->hasAcceptableInput() || !m_count->hasAcceptableInput())
        return tr("Choose a free interrupt, and enter the number of routines.");
    const int end = GetFirst() + GetCount();
    if (GetFirst() >= FirstOfBlock && end > LastOfBlock)
        return tr("The first number plus the number of routines is %1, but may be at most %2.")
            .arg(end)
            .arg(LastOfBlock);
    // The set is ordered, so the lowest used number from the first one on decides for the whole
    // run. With 75 in use, a run of 3 from 72 ends just before it, and a run of 4 clashes.
    const auto used = m_used.lower_bound(GetFirst());
    return used != m_used.end() && *used < end ? tr("Interrupt %1 already has a routine.").arg(*used) : QString();
}

void CDlgIntrSel::accept()
{
    if (const QString fault = Fault(); fault.isEmpty())
        QDialog::accept();
    else
        CMessagePrompts(this).Warn(fault);
}
