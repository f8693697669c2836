#include "app/editors/text/wizards/TPIDGuide.h"

#include "app/editors/text/wizards/TPIDPages.h"
#include "app/services/Services.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/ILParser.h"

namespace {

tagAddressLimit Limits(const tagServices& services, QStringView name, int radix = 0)
{
    const CXMLHDSetQueryer* hardware = services.module.GetHDSetQueryer();
    return hardware ? hardware->GetAddressLimitByName(name, radix) : tagAddressLimit{};
}

} // namespace

CDlgTPIDGuide::CDlgTPIDGuide(const tagServices& services, QWidget* parent)
    : CWizardFrame(services, HelpContext::TemperaturePIDWizard, parent), m_page1(new CDlgTPIDPage1),
      m_page2(new CDlgTPIDPage2), m_page3(new CDlgTPIDPage3), m_page4(new CDlgTPIDPage4),
      m_page5(new CDlgSubroutinePage)
{
    setObjectName("tpidWizard");
    setWindowTitle(tr("Temperature PID Wizard"));
    AddPage(m_page1, tr("Operands"));
    AddPage(m_page2, tr("Action and tuning"));
    AddPage(m_page3, tr("Dead band, offset and heater output"));
    AddPage(m_page4, tr("Limits"));
    AddPage(m_page5, tr("Subroutine"));
    Start();
}

tagTPIDSettings CDlgTPIDGuide::Settings() const
{
    tagTPIDSettings settings = m_settings;
    if (WasShown(0))
        m_page1->Read(settings);
    if (WasShown(1))
        m_page2->Read(settings);
    if (WasShown(2))
        m_page3->Read(settings);
    if (WasShown(3))
        m_page4->Read(settings);
    if (WasShown(4)) {
        settings.name = m_page5->Name();
        settings.writeComments = m_page5->WritesComments();
    }
    return settings;
}

void CDlgTPIDGuide::InitializePage(int index, bool first)
{
    m_settings = Settings();
    switch (index) {
    case 0:
        m_page1->Initialize(m_settings, Limits(m_services, u"D"), Limits(m_services, u"U"));
        break;
    case 1:
        m_page2->Initialize(m_settings, first);
        break;
    case 2:
        m_page3->Initialize(m_settings, first, Limits(m_services, u"Y", 8));
        break;
    case 3:
        m_page4->Initialize(m_settings, first);
        break;
    default:
        m_page5->Initialize(m_settings.name, first);
    }
}

bool CDlgTPIDGuide::LeavePage(int index)
{
    m_settings = Settings();
    switch (index) {
    case 0:
        return Accepts(ValidatePage1(m_settings, Limits(m_services, u"D").Last, Limits(m_services, u"U")));
    case 1:
        return Accepts(ValidatePage2(m_settings));
    case 2:
        return Accepts(ValidatePage3(m_settings, m_services.module.GetILParser()));
    default:
        return Accepts(ValidatePage4(m_settings));
    }
}

std::optional<CGeneratedUnit> CDlgTPIDGuide::Finish()
{
    m_settings = Settings();
    if (const std::optional<QString> fault = SubroutineNameFault(m_settings.name, m_services.project)) {
        ShowFault({*fault, "name"});
        return std::nullopt;
    }
    return BuildILText(m_settings);
}

QString CDlgTPIDGuide::SubroutineName() const
{
    return m_page5->Name();
}

QString CDlgTPIDGuide::CancelQuestion() const
{
    return tr("Leave the temperature PID wizard? No subroutine will be written.");
}
