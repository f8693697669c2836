#pragma once

#include "app/services/Online.h"

#include <QString>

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

/// Writes the tag under the key, and nothing for an empty one. A tag without a type whose element can only be read as
/// a bit gets ":BOOL". With `stripType` the type is cut off again.
void g_fSaveElementTag(CXmlStorer& storer, const QString& key, const QString& tag, bool stripType,
                       const CContainer* container);

/// The element and its type, BOOL unless the tag names another. "D100.5" is the bit 5 of D100, and "D100.WORD" the
/// word D100: a "." separates the type only when a type's name follows it.
_PLCElementTag g_fSplitElementTag(const QString& tag);

/// The image libraries of the project.
CVisualPanelResourceManager* g_fGetVisualPanelResourceManager(const CDataCenter& dataCenter);
