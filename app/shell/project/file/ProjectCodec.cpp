/*
 * Turns a project's content into bytes and back. The Transfer functions serve both directions: the
 * archive decides whether a field is written or read, so the two forms cannot drift apart, and the
 * order of the calls is the file format. Errors gather in the archive and are asked for once at
 * the end by Ok(). Decoding then also sorts the units and checks the set as a whole.
 */
#include "app/shell/project/file/ProjectCodec.h"

#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/files/ProFileData.h"

namespace {

void TransferHead(CArchive& archive, tagProjectHead& head)
{
    // On loading, the head comes in with its default values, and Serialize replaces the flag with
    // the stored one. Failing on a newer generation does not leave the function; the caller's Ok()
    // turns the result down.
    tagProductHead product{.flag = head.passwordGiven || !head.password.isEmpty()};
    product.Serialize(archive);
    head.passwordGiven = product.flag;
    if (product.IsOfNewerGeneration())
        archive.Fail();

    QString moduleFile = LastPathComponent(head.moduleConfigFile);
    archive.Transfer(head.description);
    archive.TransferAs<qint32>(head.defaultEditor);
    archive.Transfer(head.mainModuleName, head.mainModuleVersion, head.reserved, head.password, head.lastSaveTime,
                     head.creationTime, moduleFile);
    // The name chooses a file to load, so whatever folder came with it is left behind.
    head.moduleConfigFile = g_fGetConfigPath() + u'/' + LastPathComponent(moduleFile);
}

void TransferEntry(CArchive& archive, tagFileProp& unit)
{
    // Both have a place in the format but no meaning here: they are written as zero and empty
    // text, and dropped on loading. Without them everything behind would shift.
    quint8 unusedFlag = 0;
    QString unusedText;
    archive.TransferAs<qint32>(unit.id, unit.FileType, unit.ProgType);
    archive.Transfer(unit.Author, unit.Caption, unit.FileDesc);
    archive.TransferAs<qint32>(unit.POUID);
    archive.Transfer(unusedFlag, unusedText);
}

void TransferUnit(CArchive& archive, tagFileProp& unit, CDataCenter* dataCenter)
{
    TransferEntry(archive, unit);
    // Storing uses the data that the unit already has, which is why EncodeProject may pass no data
    // center. A type number that CreateFileData does not know leaves null and fails the archive.
    if (archive.IsLoading())
        unit.Data = CreateFileData(unit.FileType, *dataCenter);
    if (unit.Data)
        unit.Data->Serialize(archive);
    else
        archive.Fail();
}

bool HasKnownProgType(const tagFileProp& unit)
{
    // The number comes from the file and may be anything. The test relies on Main being the lowest
    // program type and None the highest.
    return unit.ProgType >= ProgType::Main && unit.ProgType <= ProgType::None;
}

bool IsSound(const std::vector<tagFileProp>& sortedUnits)
{
    constexpr std::array tables = {FileType::GlobalVariables, FileType::DataBlock, FileType::Hardware,
                                   FileType::CrossReference};
    const auto isPresent = [&](FileType type) {
        return std::ranges::count(sortedUnits, type, &tagFileProp::FileType) > 0;
    };
    // Equal ids are found just between neighbours, so the units must be sorted by id: 1, 4, 4 is
    // refused, while 4, 1, 4 would pass.
    return std::ranges::all_of(tables, isPresent) && std::ranges::all_of(sortedUnits, HasKnownProgType) &&
           std::ranges::adjacent_find(sortedUnits, {}, &tagFileProp::id) == sortedUnits.end();
}

} // namespace

std::optional<QByteArray> EncodeProject(const tagProjectContent& content)
{
    // The Transfer functions take references they may write to, hence the copy. It copies the
    // entries, but the units' data stays shared with the content given.
    tagProjectContent stored = content;
    CArchive archive = CArchive::ForStoring();
    TransferHead(archive, stored.head);
    archive.TransferList(stored.units, [&](tagFileProp& unit) { TransferUnit(archive, unit, nullptr); });
    return archive.Ok() ? std::optional(archive.Bytes()) : std::nullopt;
}

std::optional<tagProjectHead> DecodeProjectHead(const QByteArray& bytes)
{
    tagProjectHead head;
    CArchive archive = CArchive::ForLoading(bytes);
    TransferHead(archive, head);
    return archive.Ok() ? std::optional(head) : std::nullopt;
}

std::optional<tagProjectContent> DecodeProject(const QByteArray& bytes, CDataCenter& dataCenter)
{
    tagProjectContent content;
    CArchive archive = CArchive::ForLoading(bytes);
    TransferHead(archive, content.head);
    archive.TransferList(content.units, [&](tagFileProp& unit) { TransferUnit(archive, unit, &dataCenter); });
    std::ranges::sort(content.units, {}, &tagFileProp::id);
    if (!archive.Ok() || !IsSound(content.units))
        return std::nullopt;

    for (tagFileProp& unit : content.units) {
        if (IsProgramFile(unit.FileType) || unit.FileType == FileType::DataBlock)
            unit.Caption = PlainCaption(unit.Caption);
    }
    return content;
}

bool IsProjectOfNewerGeneration(const QByteArray& bytes)
{
    // DecodeProject answers a newer file and a damaged one alike with nothing; this reads just the
    // product head, so that a caller can tell them apart.
    CArchive archive = CArchive::ForLoading(bytes);
    tagProductHead head;
    head.Serialize(archive);
    return archive.Ok() && head.IsOfNewerGeneration();
}
