/*
 * Shows four bits of the option word as check boxes and writes them back when the page is left.
 * CreateOption registers each box in the base class, and StoreOptions changes only the registered
 * bits, so the rest of the word, which other pages share, is kept.
 */
#include "app/shell/settings/ProSeniorSet.h"

#include <QCheckBox>

CProSeniorSet::CProSeniorSet(tagSheetContext& context)
    : CProjectSetPage(context),
      m_battery(CreateOption(1 << 5, "batteryOption",
                             tr("&Battery (bit 5 of the option word; only for models with a battery)")))
{
    auto* notice = new QLabel(tr("These switches go to the PLC as bits of its option word with each download. The "
                                 "manual of the PLC model says what each one does."));
    notice->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(CreateOption(1 << 2, "firstSystemOption", tr("Bit &2 of the option word")));
    layout->addWidget(CreateOption(1 << 3, "secondSystemOption", tr("Bit &3 of the option word")));
    layout->addWidget(CreateOption(1 << 6, "thirdSystemOption", tr("Bit &6 of the option word")));
    layout->addWidget(m_battery);
    layout->addStretch();
}

bool CProSeniorSet::OnSetActive()
{
    // Asked on each showing, since the model may have changed on the first page. Without an entry
    // for the model the battery box is disabled.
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
