/*
 * Sets up a new project for tests and helps to store and load its data. The constructor creates
 * the tables, registers them and the module queryers with the data centre, and then initialises
 * the hardware and the special variables. AddProgram puts further programs into the sorted file
 * list. StoredBytes and LoadBytes pass a single object through an archive.
 */
#include "tests/datamodel/support/TestProject.h"

// The data centre is declared before the tables, so it already exists when they take its address.
// It receives plain pointers to them, and the shared pointers in this class keep the tables alive.
CTestProject::CTestProject(quint16 mainModuleNo)
    : globals(std::make_shared<CGVTFileData>(&dataCenter)), dataBlock(std::make_shared<CDBFileData>()),
      hardware(std::make_shared<CHDSetData>(&dataCenter)), crossReferences(std::make_shared<CCRTFileData>(&dataCenter))
{
    // An unknown module number yields no value, and value() then throws.
    const tagModuleLib series = g_FindModuleLib(mainModuleNo).value();
    queryers = g_CreateModuleQueryer(series.Path);
    dataCenter.SetProjectPath(PathOf("Plant.qlpj"));
    dataCenter.SetQueryer(queryers.Hardware.get(), queryers.Instructions.get());
    dataCenter.SetModuleConfigFile(series.Path, queryers.Hardware.get());
    dataCenter.SetGVTData(globals.get());
    dataCenter.SetDBData(dataBlock.get());
    dataCenter.SetCRTData(crossReferences.get());
    dataCenter.SetHDSetData(hardware.get());

    dataCenter.RenewSysBlock(queryers.Hardware->GetMainModuleProByNO(mainModuleNo).value());
    hardware->InitialProjectSet(queryers.Hardware.get());
    globals->InitializeSMElem();
    globals->InitializeSDElem();
    globals->InitializeUElem();

    files = {{globals, 0, FileType::GlobalVariables, ProgType::None, "Global variables"},
             {dataBlock, 1, FileType::DataBlock, ProgType::None, "Data block"},
             {hardware, 2, FileType::Hardware, ProgType::None, "Hardware"},
             {crossReferences, 3, FileType::CrossReference, ProgType::None, "Cross references"}};
}

tagFileProp CTestProject::AddProgram(std::shared_ptr<CProFileData> data, FileType fileType, const QString& caption,
                                     ProgType progType)
{
    // The table is indexed by the program type, and at() throws for a type outside its three
    // entries. A type's first program gets POUID 0 and the first id, the next one POUID 1 and the
    // id after that, such as 32 and 33.
    constexpr std::array firstIds = {16, 32, 96};
    tagFileProp file{std::move(data), -1, fileType, progType, caption};
    file.POUID = static_cast<int>(std::ranges::count(files, progType, &tagFileProp::ProgType));
    file.id = firstIds.at(static_cast<size_t>(progType)) + file.POUID;
    // Inserting behind all smaller ids keeps the list sorted, which the next search relies on.
    files.insert(std::ranges::upper_bound(files, file.id, {}, &tagFileProp::id), file);
    return file;
}

QByteArray StoredBytes(CFileData& data)
{
    CArchive archive = CArchive::ForStoring();
    data.Serialize(archive);
    EXPECT_TRUE(archive.Ok());
    return archive.Bytes();
}

bool LoadBytes(CFileData& data, const QByteArray& bytes)
{
    CArchive archive = CArchive::ForLoading(bytes);
    data.Serialize(archive);
    // Bytes left over count as a failure too, not just bytes that are missing.
    return archive.Ok() && archive.AtEnd();
}

QByteArray UnitHeaderBytes(const char* version)
{
    constexpr qsizetype headAndEmptyPassword = 126;
    // The first field is padded to 20 bytes, the version follows, and zeros fill the rest up to
    // 126, which leaves the password empty.
    return (QByteArray("RERadovevuza").leftJustified(20, '\0') + version).leftJustified(headAndEmptyPassword, '\0');
}
