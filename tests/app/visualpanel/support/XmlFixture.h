#pragma once

#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <functional>

/// What `save` writes into an element "item", as the document's text without its declaration.
QString SavedItem(const std::function<void(CXmlStorer&)>& save);

/// Reads `body` as the children of an element "item", which stays the current one while this lives.
struct tagLoadedItem
{
    explicit tagLoadedItem(const QString& body);

    CXmlLoader loader;
    bool parsed;
    CXmlLoader::CXmlLoaderScope scope;
};
