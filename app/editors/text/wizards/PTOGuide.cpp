/*
 * Leads the user through three pages and turns their entries into a pulse output subroutine.
 * Leaving the first page fills and checks the profile, which sets the limits for the segments
 * page; leaving that one stores the segment count, which sizes the table on the last. Finish
 * relies on both having been stored.
 */
#include "app/editors/text/wizards/PTOGuide.h"

#include "app/editors/text/wizards/PTOPages.h"
#include "app/services/Services.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"

namespace {

// The first module in the list counts as the main one; an empty list gives type 0.
quint16 MainModuleTypeNo(const tagServices& services)
{
    const std::span<const tagModule> modules = services.module.GetDataCenter().GetModules();
    return modules.empty() ? 0 : modules.front().TypeNo;
}

// Without hardware data the count is 0, and the first page then offers no outputs.
int PulseOutputCount(const tagServices& services)
{
    const CXMLHDSetQueryer* hardware = services.module.GetHDSetQueryer();
    return hardware ? hardware->GetProgLimit(MainModuleTypeNo(services)).MaxHOutCh : 0;
}

} // namespace

CDlgPTOGuide::CDlgPTOGuide(const tagServices& services, QWidget* parent)
    : CWizardFrame(services, HelpContext::PulseWizard, parent),
      m_page1(new CDlgPTOPage1(HighestPulseFrequency(MainModuleTypeNo(services)), PulseOutputCount(services))),
      m_page2(new CDlgPTOPageTwo([this](const tagWizardFault& fault) { ShowFault(fault); })), m_page3(new CDlgPTOPage3)
{
    setObjectName("ptoWizard");
    setWindowTitle(tr("Pulse Output Wizard"));
    AddPage(m_page1, tr("Output and ramps"));
    AddPage(m_page2, tr("Segments"));
    AddPage(m_page3, tr("Register table and subroutine"));
    Start();
}

// Runs the same on a return visit, so a changed profile or segment count reaches the later page.
void CDlgPTOGuide::InitializePage(int index, bool /*first*/)
{
    if (index == 1)
        m_page2->Initialize(m_profile);
    else if (index == 2)
        m_page3->Initialize(m_segmentCount);
}

bool CDlgPTOGuide::LeavePage(int index)
{
    if (index == 0) {
        m_page1->Read(m_profile);
        return Accepts(CheckPulseProfile(m_profile));
    }
    m_segmentCount = static_cast<int>(m_page2->Segments().size());
    const std::optional<tagSegmentFault> fault = CheckSegments(m_profile, m_page2->Segments());
    if (!fault)
        return true;
    // The segment is shown before the fault, so the fields already hold the values that the
    // message is about.
    if (fault->segmentToShow >= 0)
        m_page2->ShowSegment(fault->segmentToShow);
    ShowFault(fault->fault);
    return false;
}

std::optional<CGeneratedUnit> CDlgPTOGuide::Finish()
{
    tagPulseTable table;
    m_page3->Read(table);
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    const int lastRegister = hardware ? hardware->GetAddressLimitByName(u"D").Last : 0;
    if (!Accepts(CheckPulseTable(table.start, m_segmentCount, lastRegister)))
        return std::nullopt;
    if (const std::optional<QString> fault = SubroutineNameFault(table.name, m_services.project)) {
        ShowFault({*fault, "name"});
        return std::nullopt;
    }
    // Read on the last page does not fill the output, which was chosen on the first.
    table.output = m_page1->GetOutputText();
    return BuildILText(m_profile, m_page2->Segments(), table);
}

QString CDlgPTOGuide::SubroutineName() const
{
    tagPulseTable table;
    m_page3->Read(table);
    return table.name;
}

QString CDlgPTOGuide::CancelQuestion() const
{
    return tr("Leave the pulse output wizard? No subroutine will be written.");
}
