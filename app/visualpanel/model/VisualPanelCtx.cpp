/*
 * Holds a panel's objects in two structures that must change together: the list, which owns them
 * in drawing order, and an index by ObjectID, which serves lookups and the count. Loading reads
 * the settings, then makes, numbers and adds one object per item, and last of all redirects
 * references to renumbered objects. Saving walks the same settings and the list from the bottom
 * up, so the drawing order survives. Removals may be grouped in a pass, during which the list can
 * hold nulls.
 */
#include "app/visualpanel/model/VisualPanelCtx.h"

#include "app/framework/geometry/PanelDrawing.h"
#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "app/visualpanel/model/StoredObjectIds.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <QScopeGuard>

#include <algorithm>

#include <map>
#include <set>

namespace {

// As a plain function this wins over the template for bool, so flags are read as "true" or as 1.
void LoadSetting(const CXmlLoader& loader, const QString& key, bool& flag)
{
    LoadFlag(loader, key, flag);
}

template <typename Value>
void LoadSetting(const CXmlLoader& loader, const QString& key, Value& value)
{
    loader.LoadValue(key, value);
}

/// The panel's flags are 32-bit numbers in its document.
void SaveSetting(CXmlStorer& storer, const QString& key, bool flag)
{
    storer.SaveValue(key, flag ? 1 : 0);
}

template <typename Value>
void SaveSetting(CXmlStorer& storer, const QString& key, const Value& value)
{
    storer.SaveValue(key, value);
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

CVisualPanelCtx::CVisualPanelCtx(CContainer* container, ObjectKinds kinds)
    : ExtendedTextFont(g_fGetDefaultLabelFont()), m_container(container), m_kinds(kinds)
{}

// Defined here, where CControl is a complete type, as destroying the owned objects requires; the
// header only declares it.
CVisualPanelCtx::~CVisualPanelCtx() = default;

template <typename Self, typename Visit>
void CVisualPanelCtx::VisitSettings(Self& self, Visit visit)
{
    // These names are the keys in stored documents, so renaming one loses the setting from panels
    // already saved. Self is const when saving and not when loading, which lets one list serve
    // both.
    visit("Clsid", self.Clsid);
    visit("BackColor", self.BackColor);
    visit("WorkSpaceColor", self.WorkSpaceColor);
    visit("SelectionBorderColor", self.SelectionBorderColor);
    visit("InclusionMode", self.InclusionMode);
    visit("ExtendedTextFont", self.ExtendedTextFont);
    visit("ExtendedTextColor", self.ExtendedTextColor);
    visit("sizeDocView", self.sizeDocView);
    visit("ShowObjectName", self.ShowObjectName);
    visit("ShowLayerID", self.ShowLayerID);
    visit("ShowVirtualBorder", self.ShowVirtualBorder);
    visit("VirtualBorderColor", self.VirtualBorderColor);
    visit("ShowGrid", self.ShowGrid);
    visit("GridVisualMode", self.GridVisualMode);
    visit("GridColor", self.GridColor);
    visit("GridPointColor", self.GridPointColor);
    visit("SnapToGrid", self.SnapToGrid);
}

std::unique_ptr<CControl> CVisualPanelCtx::CreateObject(ObjectType type, int objectId) const
{
    return g_fCreateObject(m_kinds, type, m_container, objectId);
}

bool CVisualPanelCtx::AddObject(std::unique_ptr<CControl>& object)
{
    // A taken ObjectID leaves the index unchanged and the object unmoved, so the caller still owns
    // it.
    if (!object || !m_index.emplace(object->GetObjectID(), object.get()).second)
        return false;
    // The places are filled only after a removal within a pass. A new object must then be recorded
    // too, and before the list grows, while the size is still its position.
    if (!m_places.empty())
        m_places.emplace(object.get(), m_objects.size());
    m_objects.push_back(std::move(object));
    return true;
}

std::unique_ptr<CControl> CVisualPanelCtx::RemoveObject(const CControl* object)
{
    const auto indexed = object ? m_index.find(object->GetObjectID()) : m_index.end();
    // Another object, such as one of a second panel, may have the same ObjectID, so the pointer
    // has to match as well.
    if (indexed == m_index.end() || indexed->second != object)
        return nullptr;
    std::unique_ptr<CControl> removed;
    if (m_removalPass) {
        // Built at the first removal, so a pass that removes nothing costs nothing; places already
        // emptied are skipped.
        if (m_places.empty()) {
            for (std::size_t place = 0; place < m_objects.size(); ++place) {
                if (m_objects[place])
                    m_places.emplace(m_objects[place].get(), place);
            }
        }
        const auto place = m_places.find(object);
        if (place == m_places.end())
            return nullptr;
        // The move leaves a null behind. Erasing the entry would shift the later objects and make
        // their recorded places wrong.
        removed = std::move(m_objects[place->second]);
        m_places.erase(place);
    } else {
        const auto held = std::ranges::find(m_objects, object, &std::unique_ptr<CControl>::get);
        if (held == m_objects.end())
            return nullptr;
        removed = std::move(*held);
        m_objects.erase(held);
    }
    m_index.erase(indexed);
    // Keeps every ObjectID below m_freeFrom taken: with 1 to 9 held and m_freeFrom at 10, removing
    // 4 brings it down to 4. The object is still alive here, held by `removed`.
    m_freeFrom = std::min(m_freeFrom, object->GetObjectID());
    if (focusObject == object)
        focusObject = nullptr;
    if (hoverObject == object)
        hoverObject = nullptr;
    return removed;
}

void CVisualPanelCtx::BeginRemovalPass()
{
    m_removalPass = true;
}

void CVisualPanelCtx::EndRemovalPass()
{
    m_removalPass = false;
    // Each held object has one index entry, so a difference in size means that empty places are
    // left to close.
    if (m_objects.size() != m_index.size())
        std::erase(m_objects, nullptr);
    m_places.clear();
}

CControl* CVisualPanelCtx::GetTopmost() const
{
    for (auto each = m_objects.rbegin(); each != m_objects.rend(); ++each) {
        if (*each)
            return each->get();
    }
    return nullptr;
}

void CVisualPanelCtx::DeleteAllObjects()
{
    // The pointers, places and index go before the objects they point to are destroyed.
    focusObject = hoverObject = nullptr;
    m_places.clear();
    m_index.clear();
    m_freeFrom = 1;
    m_objects.clear();
}

int CVisualPanelCtx::FindFreeObjectID() const
{
    int candidate = m_freeFrom;
    // Walks the run of taken ObjectIDs from the first candidate to the first gap: with 1, 2 and 4
    // taken, the candidate goes from 1 to 3 and stops, as the next entry is 4.
    for (auto held = m_index.lower_bound(candidate); held != m_index.end() && held->first == candidate; ++held)
        ++candidate;
    m_freeFrom = candidate;
    // With 1 to 999999 all taken the candidate is 1000000, which gives -1 until a removal lowers
    // m_freeFrom.
    return candidate <= LargestObjectID ? candidate : -1;
}

CControl* CVisualPanelCtx::FindObject(int objectId) const
{
    const auto found = m_index.find(objectId);
    return found == m_index.end() ? nullptr : found->second;
}

int CVisualPanelCtx::GetLayer(const CControl* object) const
{
    // During a removal pass the empty places still count, so layers do not close up until it ends.
    for (std::size_t layer = 0; layer < m_objects.size(); ++layer) {
        if (m_objects[layer].get() == object)
            return static_cast<int>(layer);
    }
    return -1;
}

bool CVisualPanelCtx::Load(CXmlLoader& loader, QString* error)
{
    VisitSettings(*this, [&loader](const char* key, auto& field) { LoadSetting(loader, key, field); });
    // As the panel's sheet would have it; the objects read next are kept inside.
    sizeDocView = {std::clamp(sizeDocView.width(), SmallestSide, LargestSide),
                   std::clamp(sizeDocView.height(), SmallestSide, LargestSide)};
    // Objects refer to each other by the ObjectIDs of the document, each meaning the first object stored under it.
    // Where that object had to take another ObjectID, its references follow it once every object is read.
    CStoredObjectIds stored;
    // Runs on every way out, so the objects that stay after a failed item have their references
    // turned too. It is declared after `stored` and therefore runs before that is destroyed.
    const auto followRenumbered = qScopeGuard([this, &stored] { stored.Follow(m_objects); });
    int position = 0;
    for (auto item = loader.LoadScope("item"); item; item.NextSibling()) {
        ++position;
        int storedId = -1;
        loader.LoadValue("ObjectID", storedId);
        std::unique_ptr<CControl> object;
        if (!LoadItem(loader, object, error))
            return false;
        // Taken now, because AddObject moves the object away.
        const int objectId = object->GetObjectID();
        if (!AddObject(object)) {
            SetError(error, tr("object %1 has the ObjectID of another").arg(position));
            return false;
        }
        // If two items are stored under 5 and the second takes 1, references to 5 still mean the
        // first. A single item stored under 1000000 that takes 1 has its references turned to 1.
        stored.Note(storedId, objectId);
    }
    return true;
}

bool CVisualPanelCtx::Save(CXmlStorer& storer) const
{
    VisitSettings(*this, [&storer](const char* key, const auto& field) { SaveSetting(storer, key, field); });
    // Dereferences each place, so a removal pass must have ended before saving.
    for (const std::unique_ptr<CControl>& object : m_objects) {
        const auto item = storer.SaveScope("item");
        if (item && !SaveItem(storer, *object))
            return false;
    }
    return true;
}

bool CVisualPanelCtx::LoadItem(CXmlLoader& loader, std::unique_ptr<CControl>& object, QString* error) const
{
    QString word;
    int type = 0;
    if (loader.LoadProperty("ObjectType", word))
        LookupName(ObjectTypeNames(), word, type);
    int objectId = -1;
    loader.LoadValue("ObjectID", objectId);
    // A missing, out-of-range or taken ObjectID is replaced rather than refused; only a full panel
    // makes the item fail.
    if (objectId < 1 || objectId > LargestObjectID || HasObjectID(objectId))
        objectId = FindFreeObjectID();
    if (objectId < 0) {
        SetError(error, tr("the panel holds %1 objects, as many as it can").arg(LargestObjectID));
        return false;
    }
    // Without an "ObjectType" the type is still 0, and CreateObject decides whether that makes an
    // object.
    object = CreateObject(static_cast<ObjectType>(type), objectId);
    if (!object) {
        SetError(error, tr("an object has the type \"%1\", which no object is made of").arg(word));
        return false;
    }
    if (!object->LoadXml(loader)) {
        SetError(error, tr("the settings of object %1 (%2) are not valid").arg(objectId).arg(word));
        // The caller gets no half-read object along with the failure.
        object.reset();
        return false;
    }
    return true;
}

bool CVisualPanelCtx::SaveItem(CXmlStorer& storer, const CControl& object) const
{
    SaveNamedValue(storer, "ObjectType", ObjectTypeNames(), object.GetObjectType());
    storer.SaveValue("ObjectID", object.GetObjectID());
    return object.SaveXml(storer);
}
