#include "datamodel/core/variables/GVTItem.h"

CGVTItem::CGVTItem(QString address, QString name, QString comment)
    : m_address(std::move(address)), m_name(std::move(name)), m_comment(std::move(comment))
{}

void CGVTItem::SetAddress(const QString& address)
{
    const QString old = m_address;
    m_address = address;
    if (m_listener && old != m_address)
        m_listener->OnAddressChanged(*this, old);
}

void CGVTItem::SetName(const QString& name)
{
    const QString old = m_name;
    m_name = name;
    if (m_listener && old != m_name)
        m_listener->OnNameChanged(*this, old);
}
