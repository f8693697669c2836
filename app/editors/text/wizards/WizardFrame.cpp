/*
 * Drives a wizard from page to page and turns its result into a subroutine of the project. A
 * derived class adds its pages and then calls Start; after that Next asks LeavePage before it
 * shows the following page, and on the last page it asks Finish instead. The unit that Finish
 * returns gets the lowest free subroutine number and is inserted, and only then are the register
 * comments written and the rest of the program told. A refusal on the way leaves the dialog open
 * on the same page.
 */
#include "app/editors/text/wizards/WizardFrame.h"

#include "app/framework/documents/UnitTables.h"
#include "app/services/Services.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/units/ILFileData.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The ids and POUIDs of subroutines; a wizard's subroutine carries a mark on its POUID.
constexpr int FirstSubroutineId = 32;
constexpr int SubroutineCount = 64;
// Number 3, for example, has the id 32 + 3 = 35 and the POUID 256 + 3 = 259.
constexpr int WizardMark = 256;

} // namespace

CWizardFrame::CWizardFrame(const tagServices& services, HelpContext help, QWidget* parent)
    : QDialog(parent), m_services(services), m_help(help), m_heading(new QLabel), m_pages(new QStackedWidget),
      m_back(new QPushButton(tr("< &Back"))), m_next(new QPushButton(tr("&Next >")))
{
    setMinimumWidth(640);
    m_heading->setObjectName("heading");
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_heading->setFont(bold);
    m_back->setObjectName("back");
    m_next->setObjectName("next");
    // Enter reaches no button: the wizard moves on only when the user clicks.
    for (QPushButton* button : {m_back, m_next})
        button->setAutoDefault(false);

    auto* buttons = new QDialogButtonBox;
    QPushButton* helpButton = buttons->addButton(QDialogButtonBox::Help);
    helpButton->setObjectName("help");
    buttons->addButton(m_back, QDialogButtonBox::ActionRole);
    buttons->addButton(m_next, QDialogButtonBox::ActionRole);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("cancel");
    // A push button in a dialog is auto-default unless told otherwise, so Help and Cancel, which
    // the box creates itself, need this too.
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->setAutoDefault(false);

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_pages, 1);
    layout->addWidget(rule);
    layout->addWidget(buttons);

    connect(m_back, &QPushButton::clicked, this, &CWizardFrame::OnBack);
    connect(m_next, &QPushButton::clicked, this, &CWizardFrame::OnNext);
    connect(cancel, &QPushButton::clicked, this, &CWizardFrame::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { m_services.help.WinHelp(m_help); });
}

// The stack, the headings and the shown flags share one index, so a page must enter all three
// together.
void CWizardFrame::AddPage(QWidget* page, const QString& heading)
{
    m_pages->addWidget(page);
    m_headings << heading;
    m_initialized.push_back(false);
}

void CWizardFrame::Start()
{
    ShowPage(0, true);
}

// The flag and m_current change after InitializePage, so during a page's first call WasShown still
// answers false for it, and CurrentPage still gives the page being left. Back passes false, which
// keeps what the user typed on the earlier page.
void CWizardFrame::ShowPage(int index, bool initialize)
{
    if (initialize) {
        InitializePage(index, !m_initialized.at(index));
        m_initialized.at(index) = true;
    }
    m_current = index;
    m_pages->setCurrentIndex(index);
    m_heading->setText(tr("Step %1 of %2: %3").arg(index + 1).arg(m_pages->count()).arg(m_headings.at(index)));
    const bool last = index == m_pages->count() - 1;
    m_back->setEnabled(index > 0);
    m_next->setText(last ? tr("&Finish") : tr("&Next >"));
    // The keyboard goes to the page's first field that takes it.
    QWidget* page = m_pages->currentWidget();
    // The focus chain is a ring through the window. The loop ends when it returns to the page or
    // leaves it, so a page without a usable field does not move the focus.
    for (QWidget* field = page->nextInFocusChain(); field != page && page->isAncestorOf(field);
         field = field->nextInFocusChain()) {
        if (field->isEnabled() && (field->focusPolicy() & Qt::TabFocus)) {
            field->setFocus();
            break;
        }
    }
}

void CWizardFrame::OnBack()
{
    if (m_current > 0)
        ShowPage(m_current - 1, false);
}

void CWizardFrame::OnNext()
{
    if (m_current == m_pages->count() - 1)
        OnFinish();
    else if (LeavePage(m_current))
        ShowPage(m_current + 1, true);
}

void CWizardFrame::OnFinish()
{
    std::optional<CGeneratedUnit> unit = Finish();
    if (!unit)
        return;
    const tagPOUCounts counts = m_services.units.GetPOUCounts();
    const std::optional<int> number = FreeSubroutineNumber();
    // Subroutines are numbered below 64 whatever the model allows; another number would take another unit's id.
    if (counts.subroutines >= counts.subroutineLimit || !number) {
        // The message gives the lower of the two bounds: a model limit of 128 reads as 64, a limit
        // of 16 as 16.
        m_services.prompts.Warn(
            tr("This PLC model allows at most %1 subroutines, and the project has them all. Delete a subroutine "
               "first, or finish the wizard in another project.")
                .arg(std::min(counts.subroutineLimit, SubroutineCount)));
        return;
    }
    // The dialog closes only once the subroutine is in the project; after a failed insertion the
    // user can still go back or try again.
    if (CreateSubroutine(*unit, *number))
        accept();
}

// Takes the first gap, not the count: with the ids 32, 33 and 35 in use it returns 2, since 34 is
// free.
std::optional<int> CWizardFrame::FreeSubroutineNumber() const
{
    for (int number = 0; number < SubroutineCount; ++number) {
        if (!m_services.project.GetFileProp(FirstSubroutineId + number))
            return number;
    }
    return std::nullopt;
}

bool CWizardFrame::CreateSubroutine(const CGeneratedUnit& unit, int number)
{
    auto text = std::make_shared<CILFileData>();
    text->SetText(unit.Text());
    const tagFileProp entry{.Data = text,
                            .FileType = FileType::IL,
                            .ProgType = ProgType::Subroutine,
                            .Caption = SubroutineName(),
                            .POUID = WizardMark + number};
    // The comments follow the unit, so that a unit that cannot be added leaves the table as it was.
    const std::optional<int> id = m_services.units.InsertUnit(entry);
    if (!id)
        return false;
    // Without a global variable table the comments are skipped and the subroutine stays.
    if (CGVTFileData* globals = m_services.module.GetDataCenter().GetGVTData())
        unit.WriteComments(*globals);
    // Raised after the comments are written, so that a listener reading the table finds them
    // there.
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventGVTChanged());
    m_services.project.SetModifiedFlag(true);
    RebuildCrossReferences(entry, m_services.module);
    m_services.windows.OpenFileById(*id);
    m_services.workspace.RefreshProjectTree();
    return true;
}

// A check holds a value only when there is a fault, so an empty one means that the page may go on.
bool CWizardFrame::Accepts(const WizardCheck& check)
{
    if (check)
        ShowFault(*check);
    return !check;
}

void CWizardFrame::ShowFault(const tagWizardFault& fault)
{
    m_services.prompts.Warn(fault.message);
    // The field is sought by object name among the line edits of the page on show, so a fault must
    // be reported while its page is still current. With no field, or a name that matches none, the
    // message is all that happens.
    auto* field = fault.field.isEmpty() ? nullptr : m_pages->currentWidget()->findChild<QLineEdit*>(fault.field);
    if (!field)
        return;
    field->setFocus();
    field->selectAll();
}

// QDialog would let Enter click its default button. Other keys are passed on, so Escape still
// leads to reject.
void CWizardFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

// Cancel, Escape and closing the window all arrive here, so each asks first. Finishing goes
// through accept and asks nothing.
void CWizardFrame::reject()
{
    if (m_services.prompts.AskOkCancel(CancelQuestion()))
        QDialog::reject();
}
