/*
 * Reads back the stored way of connecting, and makes a configuration that a page has tried the
 * link's own and the stored one.
 */
#include "app/online/transfer/link/PortSettingPage.h"

#include "app/framework/SettingDefaults.h"
#include "app/services/Online.h"
#include "datamodel/core/ConfigPersist.h"

ConnectionType StoredConnectionType()
{
    return static_cast<ConnectionType>(CConfigPersist::ReadNumber(Setting::ConnectionType));
}

void CPortSettingPage::Adopt(const __CommConfigInfo_struct& config, ConnectionType type)
{
    m_link.SetCommConfig(config);
    // Saved after it has been set, so that the new configuration is the one saved.
    m_link.SaveCommConfig();
    CConfigPersist::WriteValue(Setting::ConnectionType, static_cast<int>(type));
    CConfigPersist::WriteValue(Setting::UserTimeout, config.timeoutMs);
}
