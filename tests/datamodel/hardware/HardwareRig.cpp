#include "tests/datamodel/hardware/HardwareRig.h"

Words operator+(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CHardwareRig::CHardwareRig(quint16 mainTypeNo)
    : m_queryers(g_CreateModuleQueryer(g_FindModuleLib(mainTypeNo).value().Path))
{
    dataCenter.SetQueryer(m_queryers.Hardware.get(), m_queryers.Instructions.get());
    data.SetMainModule(Catalogue().GetMainModuleProByNO(mainTypeNo).value(), &Catalogue(), true);
    EXPECT_TRUE(data.InitialProjectSet(&Catalogue()));
}

tagModule& CHardwareRig::AddByNumber(quint16 typeNo)
{
    data.AddModule(Catalogue().GetModuleProByNO(typeNo).value());
    return data.GetHDsetProAddr()->back();
}

tagModule& CHardwareRig::AddById(quint16 typeId)
{
    data.AddModule(Catalogue().GetModuleProByID(typeId).value());
    return data.GetHDsetProAddr()->back();
}

QByteArray CHardwareRig::Frame()
{
    QByteArray frame;
    const bool stored = data.SaveHardwareFile(frame);
    EXPECT_EQ(stored, data.GetImageError().isEmpty());
    return frame;
}

Words CHardwareRig::Body()
{
    CArchive body = CArchive::ForLoading(CFileStruct().ReadBody(Frame()).value_or(QByteArray()));
    Words words;
    while (body.Remaining() > 0)
        words.push_back(body.Read<quint16>());
    return words;
}

bool CHardwareRig::Load(const Words& body, quint16 version)
{
    return data.LoadHardwareImage(FrameOf(body, version));
}

QByteArray FrameOf(const Words& body, quint16 version)
{
    CArchive bytes = CArchive::ForStoring();
    for (const quint16 word : body)
        bytes.Write<quint16>(word);
    CFileStruct frame;
    frame.SetVersion(version);
    return frame.MakeFrame(EnumHardFileType::Hardware, bytes.Bytes()).value();
}

Words Slice(const Words& words, std::size_t first, std::size_t count)
{
    first = std::min(first, words.size());
    const auto begin = words.begin() + std::ptrdiff_t(first);
    return Words(begin, begin + std::ptrdiff_t(std::min(count, words.size() - first)));
}
