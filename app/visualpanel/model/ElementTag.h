#pragma once

#include "app/services/Online.h"

#include <QString>

#include <set>

class CContainer;
class CVisualPanelResourceManager;
class CDataCenter;
class CXmlLoader;
class CXmlStorer;

// An element tag names the element that a panel object reads or writes, optionally with the type to read it in:
// "M0:BOOL", "D100:WORD", "D100". Empty means none.

/// The tag that an older document holds under `olderKey`, or an empty text. Unless `withoutType`, the key
/// "PLCDataType" follows it after a ":" when it is not empty.
QString g_fLoadElementTag(const CXmlLoader& loader, const QString& olderKey, bool withoutType);

/// Reads one element reference of an object: the older key first, then the current one, which wins where a document
/// has both. A document with neither leaves the tag as it was.
void g_fLoadElementTagKeys(const CXmlLoader& loader, const QString& olderKey, bool olderWithoutType, const QString& key,
                           QString& tag);

/// Adds the tag to the watched elements, and nothing for an empty one: an element without a name is never watched.
void g_fAddElementTag(std::set<QString>* elements, const QString& tag);

/// Writes the tag under the key, and nothing for an empty one. A tag without a type whose element can only be read as
/// a bit gets ":BOOL". With `stripType` the type is cut off again.
void g_fSaveElementTag(CXmlStorer& storer, const QString& key, const QString& tag, bool stripType,
                       const CContainer* container);

/// The element and its type, BOOL unless the tag names another. "D100.5" is the bit 5 of D100, and "D100.WORD" the
/// word D100: a "." separates the type only when a type's name follows it.
_PLCElementTag g_fSplitElementTag(const QString& tag);

/// The image libraries of the project.
CVisualPanelResourceManager* g_fGetVisualPanelResourceManager(const CDataCenter& dataCenter);
