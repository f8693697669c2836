#include "datamodel/core/files/ProductHead.h"

#include "platform/Archive.h"
#include "platform/CodePage936.h"
#include "platform/Numbers.h"
#include "platform/Program.h"

namespace {

constexpr qsizetype NameLength = 20;
constexpr qsizetype VersionLength = 5;
constexpr qsizetype ReservedLength = 99;

} // namespace

void tagProductHead::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteBytes(ToCp936Field(QString(ProductName), NameLength));
        archive.WriteBytes(ToCp936Field(version, VersionLength));
        archive.WriteZeros(ReservedLength);
    } else {
        if (FromCp936Field(archive.ReadBytes(NameLength)) != ProductName)
            archive.Fail();
        version = FromCp936Field(archive.ReadBytes(VersionLength));
        archive.Skip(ReservedLength);
    }
    archive.TransferAs<quint8>(flag);
}

bool tagProductHead::IsOfNewerGeneration() const
{
    return LeadingInt(version) > LeadingInt(QString(CurrentFileVersion));
}
