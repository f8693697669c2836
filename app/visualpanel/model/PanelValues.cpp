/*
 * Reads the two spellings of a flag and the text of a bit, ignoring case.
 */
#include "app/visualpanel/model/PanelValues.h"

#include "datamodel/core/xml/XmlLoader.h"
#include "platform/Numbers.h"

bool IsOnText(const QString& value)
{
    return value.compare(u"ON", Qt::CaseInsensitive) == 0;
}

bool IsTrueText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // "True" and " 1 " both count as set; "0" does not.
    return trimmed.compare(u"true", Qt::CaseInsensitive) == 0 || LeadingInt(trimmed) != 0;
}

bool LoadFlag(const CXmlLoader& loader, const QString& key, bool& value)
{
    return loader.LoadValue(key, value, [](const QString& text, bool& flag) { flag = IsTrueText(text); });
}
