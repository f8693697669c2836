#include "app/shell/options/AutoSaveFields.h"

#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

constexpr int DefaultMinutes = 5;
constexpr int MaxMinutes = 120;

} // namespace

CAutoSaveFields::CAutoSaveFields(QWidget* parent)
    : QWidget(parent), m_enabled(new QCheckBox(tr("Save a &backup copy every"))), m_minutes(new QSpinBox)
{
    m_enabled->setObjectName("autoSave");
    m_enabled->setChecked(CConfigPersist::ReadNumber(Setting::AutoSave, 1) != 0);

    const auto stored = static_cast<int>(CConfigPersist::ReadNumber(Setting::AutoSaveMinutes));
    m_minutes->setObjectName("autoSaveMinutes");
    m_minutes->setRange(1, MaxMinutes);
    m_minutes->setSuffix(tr(" min"));
    m_minutes->setValue(stored != 0 ? stored : DefaultMinutes);
    m_minutes->setEnabled(m_enabled->isChecked());
    connect(m_enabled, &QCheckBox::toggled, m_minutes, &QWidget::setEnabled);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(m_enabled);
    row->addWidget(m_minutes);
    row->addStretch();
}

void CAutoSaveFields::Store() const
{
    CConfigPersist::WriteValue(Setting::AutoSave, m_enabled->isChecked());
    CConfigPersist::WriteValue(Setting::AutoSaveMinutes, m_minutes->value());
}
