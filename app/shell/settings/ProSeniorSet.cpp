#include "app/shell/settings/ProSeniorSet.h"

#include <QCheckBox>

CProSeniorSet::CProSeniorSet(tagSheetContext& context)
    : CProjectSetPage(context),
      m_battery(CreateOption(1 << 5, "batteryOption", tr("&Battery option (bit 5; only for models with a battery)")))
{
    auto* notice = new QLabel(tr("These switches go to the PLC as bits of its option word. The manual of the PLC "
                                 "model says what each one does."));
    notice->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(CreateOption(1 << 2, "firstSystemOption", tr("System option &1 (bit 2)")));
    layout->addWidget(CreateOption(1 << 3, "secondSystemOption", tr("System option &2 (bit 3)")));
    layout->addWidget(CreateOption(1 << 6, "thirdSystemOption", tr("System option &3 (bit 6)")));
    layout->addWidget(m_battery);
    layout->addStretch();
}

bool CProSeniorSet::OnSetActive()
{
    const std::optional<tagModulePro> features =
        m_context.Series().GetModulePro(m_context.work.properties.mainModule.TypeNo);
    m_battery->setEnabled(features && features->BatterySupport);
    return true;
}

bool CProSeniorSet::OnKillActive()
{
    StoreOptions();
    return true;
}
