/*
 * Holds what the settings pages share: the data of the chosen series, number fields with limits,
 * refusals, and check boxes for bits of the option word. CreateOption reads a bit once;
 * StoreOptions writes it back.
 */
#include "app/shell/settings/ProjectSetPage.h"

#include "app/services/Services.h"

#include <QCheckBox>

const CXMLHDSetQueryer& tagSheetContext::Series() const
{
    // The sheet's own queryers start empty, and until they are filled the project's serve.
    return queryers ? *queryers.Hardware : *services.module.GetHDSetQueryer();
}

tagProjectSet tagSheetContext::Defaults() const
{
    // Starts from the working copy, so whatever GetSystemProperties does not set keeps its present
    // value.
    tagProjectSet defaults = work.settings;
    Series().GetSystemProperties(defaults);
    return defaults;
}

CRangeField::CRangeField(const QString& objectName, int digits)
{
    setObjectName(objectName);
    // Five digits give 0 to 99999.
    setRange(0, QString(digits, u'9').toInt());
    setAlignment(Qt::AlignRight);
}

void CRangeField::SetLimits(int least, int most)
{
    m_least = least;
    m_most = most;
}

QString CRangeField::LimitsMessage() const
{
    return tr("Enter a whole number from %1 to %2.").arg(m_least).arg(m_most);
}

void CRangeField::stepBy(int steps)
{
    setValue(std::clamp(value() + steps, m_least, m_most));
}

bool CProjectSetPage::Refuse(QWidget& field, const QString& message)
{
    CMessagePrompts(this).Warn(message);
    // As for the Tab key, an edit selects its text.
    field.clearFocus();
    field.setFocus(Qt::TabFocusReason);
    return false;
}

QCheckBox* CProjectSetPage::CreateOption(quint16 bit, const QString& objectName, const QString& text)
{
    auto* option = new QCheckBox(text);
    option->setObjectName(objectName);
    option->setChecked((Settings().ExpertSet & bit) != 0);
    m_options.emplace_back(bit, option);
    return option;
}

void CProjectSetPage::StoreOptions()
{
    quint16& word = Settings().ExpertSet;
    // Bits without a box here are kept: with only bit 5 registered and unticked, 0x24 becomes
    // 0x04.
    for (const auto& [bit, option] : m_options)
        word = static_cast<quint16>(option->isChecked() ? word | bit : word & ~bit);
}
