/*
 * These plain overloads win over the templates of the same name for bool and QString fields, which
 * need the flag forms and element tags handled.
 */
#include "app/visualpanel/model/SettingFields.h"

void g_fStoreSetting(CXmlStorer& storer, const CContainer*, const tagFieldKey& key, bool flag)
{
    storer.SaveValue(key.name, flag);
}

void g_fStoreSetting(CXmlStorer& storer, const CContainer* container, const tagFieldKey& key, const QString& text)
{
    if (!key.element) {
        storer.SaveProperty(key.name, text);
        return;
    }
    // An empty tag gets no type, so no lone colon is stored; "Pump" with a type named T is passed
    // on as "Pump:T".
    const bool typed = !text.isEmpty() && key.withType != DataType::None;
    g_fSaveElementTag(storer, key.name, typed ? text + u':' + DataTypeName(key.withType) : text, key.stripType,
                      container);
}

void g_fLoadSetting(const CXmlLoader& loader, const tagFieldKey& key, bool& flag)
{
    LoadFlag(loader, key.name, flag);
}

void g_fLoadSetting(const CXmlLoader& loader, const tagFieldKey& key, QString& text)
{
    if (key.element)
        g_fLoadElementTagKeys(loader, key.olderName, key.olderWithoutType, key.name, text);
    else
        loader.LoadProperty(key.name, text);
}
