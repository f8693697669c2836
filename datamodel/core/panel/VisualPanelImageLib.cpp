/*
 * Edits a library of images and converts it to and from XML, which serves both the image-library
 * file and the project archive. A system library only remembers its path at first; the image
 * accessors and ToXml go through MakeSureLoad, which reads the file once. Reading checks the mark
 * and the CRC, then FromXml replaces the images, with PlaceByKey settling missing or unusable
 * keys. Images and states live in maps, so pointers to them survive the adding of others.
 */
#include "datamodel/core/panel/VisualPanelImageLib.h"

#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/files/Codecs.h"
#include "datamodel/core/files/FileData.h"
#include "datamodel/core/panel/MapKeys.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Files.h"

#include <QDebug>

#include <limits>
#include <set>
#include <vector>

namespace {

constexpr QByteArrayView FileMark = "FLB1";
constexpr quint32 CrcStart = 0xFFFFFFFF;

/// Doing it twice gives the bytes back.
QByteArray Scrambled(QByteArray bytes)
{
    // The mask depends on the position alone, not on the data, which is why a second pass undoes
    // the first. It runs 0x5A, 0xC3, 0xD0 and on, as 90 * 5 + 1 = 451, which is 0xC3 in eight
    // bits.
    quint8 mask = 0x5A;
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ mask);
        mask = static_cast<quint8>(mask * 5 + 1);
    }
    return bytes;
}

/// Calls `visit(key, field)` for every field but the picture itself.
template <typename State, typename Visit>
void VisitStateFields(State& state, Visit visit)
{
    // Saving and loading share this list, so a field added here is handled in both directions.
    // These keys are part of the stored format.
    visit("id", state.id);
    visit("SizeImage", state.SizeImage);
    visit("MimeType", state.MimeType);
    visit("PixelFormat", state.PixelFormat);
    visit("ImageFlags", state.ImageFlags);
    visit("Transparent", state.Transparent);
    visit("TransparentColor", state.TransparentColor);
}

void SaveState(CXmlStorer& storer, const CVisualPanelImageState& state)
{
    const auto scope = storer.SaveScope("state");
    VisitStateFields(state, [&storer](const char* key, const auto& field) { storer.SaveValue(key, field); });
    // XML text cannot carry arbitrary bytes, so the picture goes in as Base64.
    storer.SaveProperty("StreamData", QString::fromLatin1(state.StreamData.toBase64()));
}

/// Within what the image dialog makes: a size of no negative extent, a colour without alpha.
CVisualPanelImageState LoadState(const CXmlLoader& loader)
{
    CVisualPanelImageState state;
    VisitStateFields(state, [&loader](const char* key, auto& field) { loader.LoadValue(key, field); });
    loader.LoadValue("StreamData", state.StreamData,
                     [](const QString& text, QByteArray& data) { data = QByteArray::fromBase64(text.toLatin1()); });
    // Each extent is raised to at least 0 on its own: -5 by 10 becomes 0 by 10.
    state.SizeImage = state.SizeImage.expandedTo({0, 0});
    state.TransparentColor.value &= 0xFFFFFF;
    return state;
}

struct tagStoredImage
{
    // Starts at -1, which PlaceByKey counts as not given.
    int index = CVisualPanelImageLib::LowestFreeIndex;
    QString name;
    std::vector<CVisualPanelImageState> states;
};

/// Those with a key that the editors give first, at their keys; then the others, each at the lowest free key, so that
/// none is lost and none takes the place of another. Of two with one key the later is kept, as ever.
template <typename Item, typename KeyOf, typename Place>
void PlaceByKey(std::vector<Item>& items, int largest, KeyOf keyOf, Place place)
{
    const auto isGiven = [&](Item& item) { return keyOf(item) >= 0 && keyOf(item) <= largest; };
    // All given keys are collected in the first pass, before any is handed out. Keys 0, -1, 2, -1
    // thus end as 0, 1, 2, 3, with the second item at 1 and the last at 3.
    std::set<int> taken;
    for (Item& item : items) {
        if (isGiven(item)) {
            taken.insert(keyOf(item));
            place(item);
        }
    }
    int free = 0;
    for (Item& item : items) {
        if (isGiven(item))
            continue;
        while (taken.contains(free))
            ++free;
        if (free > largest)
            return;
        keyOf(item) = free;
        taken.insert(free);
        place(item);
    }
}

} // namespace

CVisualPanelImageLib::CVisualPanelImageLib(const QString& systemFile)
    : Name(g_fGetFileNameFromPath(systemFile)), m_system(true), m_deferredFile(systemFile)
{}

void CVisualPanelImageLib::MakeSureLoad()
{
    // The path is cleared before reading. FromXml calls AddImage, which comes back here and must
    // find nothing left to do. It also means that a file that fails is reported once and not tried
    // again, and the library stays empty.
    const QString path = std::exchange(m_deferredFile, {});
    if (QString error; !path.isEmpty() && !ReadImages(path, &error))
        qWarning().noquote() << path << error;
}

const CVisualPanelImageLib::Images& CVisualPanelImageLib::GetImages()
{
    MakeSureLoad();
    return m_images;
}

CVisualPanelImageInfo* CVisualPanelImageLib::GetImage(int index)
{
    MakeSureLoad();
    return FindMapped(m_images, index);
}

CVisualPanelImageInfo* CVisualPanelImageLib::AddImage(int index)
{
    MakeSureLoad();
    if (index == LowestFreeIndex) {
        index = 0;
        // With 0, 1 and 3 in use the new image gets 2.
        while (m_images.contains(index))
            ++index;
    }
    // An image that had the index is overwritten at its address, so pointers to it now show the
    // empty one.
    return &m_images.insert_or_assign(index, CVisualPanelImageInfo(this, index)).first->second;
}

void CVisualPanelImageLib::DeleteImage(int index)
{
    // Without loading first, the erase would find nothing and the later read would bring the image
    // back.
    MakeSureLoad();
    m_images.erase(index);
}

bool CVisualPanelImageLib::ChangeImageIndex(int oldIndex, int newIndex)
{
    MakeSureLoad();
    CVisualPanelImageInfo* const image = ChangeKey(m_images, oldIndex, newIndex);
    if (image)
        image->m_index = newIndex;
    return image != nullptr;
}

void CVisualPanelImageLib::RenumberImages()
{
    MakeSureLoad();
    // The indexes are copied first because changing keys would disturb a walk over the map. Images
    // at 2, 5 and 9 move to 0, 1 and 2.
    std::vector<int> indexes;
    for (const auto& [index, image] : m_images)
        indexes.push_back(index);
    // In ascending order every new index is at most the old one, and already free.
    for (int position = 0; position < static_cast<int>(indexes.size()); ++position) {
        if (indexes[position] != position)
            ChangeImageIndex(indexes[position], position);
    }
}

bool CVisualPanelImageLib::LoadFromFLB(const QString& path, QString* error)
{
    if (!ReadImages(path, error))
        return false;
    if (path.contains('/') || path.contains('\\'))
        Name = g_fGetFileNameFromPath(path);
    return true;
}

bool CVisualPanelImageLib::SaveToFLB(const QString& path, QString* error)
{
    const QByteArray xml = ToXml();
    CArchive archive = CArchive::ForStoring();
    TransferMark(archive, FileMark);
    // The CRC covers the plain XML, so a reader has to unscramble before it can compare.
    archive.Write<quint32>(GetHashCrc32(CrcStart, xml));
    archive.WriteBytes(Scrambled(xml));
    return WriteFileSafely(path, archive.Bytes(), error);
}

bool CVisualPanelImageLib::ReadImages(const QString& path, QString* error)
{
    const std::optional<QByteArray> file = ReadWholeFile(path, FileBound::Picture, error);
    if (!file)
        return false;
    CArchive archive = CArchive::ForLoading(*file);
    TransferMark(archive, FileMark);
    const auto crc = archive.Read<quint32>();
    const QByteArray xml = Scrambled(archive.ReadBytes(archive.Remaining()));
    // The order matters: FromXml replaces the images, so it runs only after the archive has been
    // read without error and the CRC agrees.
    if (archive.Ok() && crc == GetHashCrc32(CrcStart, xml) && FromXml(xml))
        return true;
    if (error)
        *error = tr("The file is damaged or does not hold an image library.");
    return false;
}

void CVisualPanelImageLib::Serialize(CArchive& archive)
{
    // Working on copies lets one Transfer serve both directions and leaves the present name alone
    // until the XML is accepted.
    QString name = Name;
    QByteArray xml = archive.IsStoring() ? ToXml() : QByteArray();
    archive.Transfer(name, xml);
    if (archive.IsStoring())
        return;
    if (archive.Ok() && FromXml(xml))
        Name = name;
    else
        archive.Fail();
}

QByteArray CVisualPanelImageLib::ToXml()
{
    CXmlStorer storer;
    const auto root = storer.SaveScope("ImageLibrary");
    // GetImages reads a system library's file if that is still to be done, which is why this
    // method cannot be const.
    for (const auto& [index, image] : GetImages()) {
        const auto scope = storer.SaveScope("image");
        storer.SaveValue("index", index);
        storer.SaveValue("name", image.Name);
        for (const auto& [id, state] : image.GetStates())
            SaveState(storer, state);
    }
    return storer.GetBytes();
}

bool CVisualPanelImageLib::FromXml(const QByteArray& xml)
{
    CXmlLoader loader;
    if (!loader.LoadFromBytes(xml))
        return false;
    const auto root = loader.LoadScope("ImageLibrary");
    if (!root)
        return false;

    // The whole document is read into a list first, since PlaceByKey must know all the given
    // indexes before it can hand out free ones.
    std::vector<tagStoredImage> stored;
    for (auto entry = loader.LoadScope("image"); entry; entry.NextSibling()) {
        tagStoredImage& image = stored.emplace_back();
        loader.LoadValue("index", image.index);
        loader.LoadValue("name", image.name);
        for (auto scope = loader.LoadScope("state"); scope; scope.NextSibling())
            image.states.push_back(LoadState(loader));
    }

    // This has to come before the first AddImage, which would otherwise read the deferred file in
    // the middle of the load and mix its images in.
    m_deferredFile.clear();
    m_images.clear();
    constexpr int LargestIndex = std::numeric_limits<int>::max();
    PlaceByKey(
        stored, LargestIndex, [](tagStoredImage& image) -> int& { return image.index; },
        [this](tagStoredImage& image) {
            // The index is 0 or more by now, so AddImage does not take it for LowestFreeIndex.
            CVisualPanelImageInfo& placed = *AddImage(image.index);
            placed.Name = image.name;
            PlaceByKey(
                image.states, CVisualPanelImageState::LargestID,
                [](CVisualPanelImageState& state) -> int& { return state.id; },
                [&placed](const CVisualPanelImageState& state) { *placed.AddState(state.id) = state; });
        });
    return true;
}
