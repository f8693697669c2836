/*
 * Turns what a save function writes into text, and text into a loader that stands on its element.
 */
#include "tests/app/visualpanel/support/XmlFixture.h"

#include <QRegularExpression>

QString SavedItem(const std::function<void(CXmlStorer&)>& save)
{
    CXmlStorer storer;
    {
        // The inner braces end this scope, and with it the element, before the result is read.
        const auto item = storer.SaveScope("item");
        save(storer);
    }
    QString text = storer.GetXmlResult();
    text.remove(QRegularExpression("^<\\?xml[^>]*>\\n"));
    return text;
}

// Members are initialised in the order of their declaration: the text must be parsed before the
// scope can enter "item".
tagLoadedItem::tagLoadedItem(const QString& body)
    : parsed(loader.LoadFromStream("<item>" + body + "</item>")), scope(loader.LoadScope("item"))
{}
