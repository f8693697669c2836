/*
 * Holds the image libraries that panels draw on and finds images by their full names. The
 * constructor puts the system libraries at the front in order of file name; user libraries are
 * only ever appended, and Serialize relies on that order. Only user libraries are stored with the
 * project. Lookups ignore case and treat the two kinds as separate sets of names.
 */
#include "datamodel/core/panel/VisualPanelResourceManager.h"

#include "platform/Numbers.h"
#include "platform/Program.h"

#include <QDir>

namespace {

bool IsUserLibrary(const std::unique_ptr<CVisualPanelImageLib>& library)
{
    return !library->IsSystem();
}

} // namespace

QString CVisualPanelResourceManager::SystemFolder()
{
    return ProgramFolder() + "/SystemLibraries";
}

CVisualPanelResourceManager::CVisualPanelResourceManager(const QString& systemFolder)
{
    // Each library just notes its path here; the file is read when its images are first needed.
    for (const QFileInfo& file : QDir(systemFolder).entryInfoList({"*.flb"}, QDir::Files, QDir::Name))
        m_libraries.push_back(std::make_unique<CVisualPanelImageLib>(file.filePath()));
}

void CVisualPanelResourceManager::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    TransferMark(archive, "IMG1");
    if (archive.IsStoring()) {
        // The system libraries are all in front, so everything from the first user library on is
        // what must be stored. With two system and three user libraries the span starts at the
        // third and the count is 3.
        std::span stored(std::ranges::find_if(m_libraries, IsUserLibrary), m_libraries.end());
        archive.Write<quint32>(static_cast<quint32>(stored.size()));
        for (const auto& library : stored)
            library->Serialize(archive);
        return;
    }

    // Loading into a separate list keeps the present user libraries if the archive fails.
    Libraries loaded;
    archive.TransferList(loaded, [&archive](std::unique_ptr<CVisualPanelImageLib>& library) {
        library = std::make_unique<CVisualPanelImageLib>();
        library->Serialize(archive);
    });
    if (!archive.Ok())
        return;
    // The system libraries keep their places, and the loaded ones follow them.
    std::erase_if(m_libraries, IsUserLibrary);
    std::ranges::move(loaded, std::back_inserter(m_libraries));
}

CVisualPanelImageLib* CVisualPanelResourceManager::GetLibrary(const QString& name, bool system) const
{
    for (const auto& library : m_libraries) {
        if (library->IsSystem() == system && library->Name.compare(name, Qt::CaseInsensitive) == 0)
            return library.get();
    }
    return nullptr;
}

CVisualPanelImageInfo* CVisualPanelResourceManager::GetImage(const QString& fullName) const
{
    // A library's name may itself hold a backslash.
    const QString kind = fullName.section('\\', 0, 0);
    // The index is the last part, and all between the first and last backslash is the library:
    // "User\My\Lib\3" means image 3 of "My\Lib".
    const std::optional<qint64> index = ParseInt(fullName.section('\\', -1));
    // With fewer than two backslashes the parts would overlap. The range check stops a large
    // number from being cut by the cast to the index of some other image.
    if (fullName.count('\\') < 2 || (kind != u"System" && kind != u"User") || !index || !std::in_range<int>(*index))
        return nullptr;
    CVisualPanelImageLib* const library = GetLibrary(fullName.section('\\', 1, -2), kind == u"System");
    return library ? library->GetImage(static_cast<int>(*index)) : nullptr;
}

bool CVisualPanelResourceManager::CanNameUserLibrary(const CVisualPanelImageLib& library, const QString& name) const
{
    const auto takes = [&](const auto& other) {
        // The library itself is left out, so it may keep its name or change only the case. System
        // libraries do not count.
        return IsUserLibrary(other) && other.get() != &library && other->Name.compare(name, Qt::CaseInsensitive) == 0;
    };
    return !name.isEmpty() && std::ranges::none_of(m_libraries, takes);
}

QString CVisualPanelResourceManager::NumberedUserLibraryName(const QString& name) const
{
    int number = 1;
    // If "Lamps_1" is a user library, "Lamps" gives "Lamps_2".
    while (GetLibrary(QString("%1_%2").arg(name).arg(number), false))
        ++number;
    return QString("%1_%2").arg(name).arg(number);
}

CVisualPanelImageLib* CVisualPanelResourceManager::AddUserLibrary()
{
    auto library = std::make_unique<CVisualPanelImageLib>();
    int number = 0;
    // Unlike NumberedUserLibraryName, this avoids the names of system libraries too.
    do
        library->Name = "UserLib" + QString::number(++number);
    while (GetLibrary(library->Name, true) || GetLibrary(library->Name, false));
    // The library is owned through a pointer, so its address holds when the list grows.
    return m_libraries.emplace_back(std::move(library)).get();
}

bool CVisualPanelResourceManager::DeleteUserLibrary(const CVisualPanelImageLib* library)
{
    // The pointer is compared but never followed, so null or an unknown library just gives false,
    // as does a system library. After a deletion, pointers to the library and its images are no
    // longer valid.
    const auto isIt = [library](const auto& each) { return each.get() == library && IsUserLibrary(each); };
    return std::erase_if(m_libraries, isIt) != 0;
}
