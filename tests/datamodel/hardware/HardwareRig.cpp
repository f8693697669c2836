/*
 * Builds a project's hardware from the catalogue and turns it into comparable data: the record is
 * stored as a frame, the frame is unwrapped into 16-bit words, and edited words can be framed and
 * loaded again. The remaining helpers fill channels with traceable numbers and give the words
 * expected for them.
 */
#include "tests/datamodel/hardware/HardwareRig.h"

Words operator+(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CHardwareRig::CHardwareRig(quint16 mainTypeNo)
    : m_queryers(g_CreateModuleQueryer(g_FindModuleLib(mainTypeNo).value().Path))
{
    // The data center gets raw pointers while the rig keeps ownership. This comes before the main
    // module is set, so that later lookups through the data center find the catalogue.
    dataCenter.SetQueryer(m_queryers.Hardware.get(), m_queryers.Instructions.get());
    data.SetMainModule(Catalogue().GetMainModuleProByNO(mainTypeNo).value(), &Catalogue(), true);
    EXPECT_TRUE(data.InitialProjectSet(&Catalogue()));
}

tagModule& CHardwareRig::AddByNumber(quint16 typeNo)
{
    data.AddModule(Catalogue().GetModuleProByNO(typeNo).value());
    // The reference points into a vector, so finish using it before the next module is added.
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
    // Clamping first keeps the subtraction below from wrapping: for 3 words and first 5 the result
    // is empty, and a test sees a mismatch instead of a read past the end.
    first = std::min(first, words.size());
    const auto begin = words.begin() + std::ptrdiff_t(first);
    return Words(begin, begin + std::ptrdiff_t(std::min(count, words.size() - first)));
}

tagHardwareConfig Uploaded(CHardwareRig& rig)
{
    const QByteArray frame = rig.Frame();
    EXPECT_EQ(rig.data.GetImageError(), "");
    CHardwareRig other(rig.Module(0).TypeNo);
    EXPECT_TRUE(other.data.LoadHardwareImage(frame)) << other.data.GetImageError();
    EXPECT_EQ(other.Body(), rig.Body());
    return other.data.GetConfig();
}

void NumberChannels(tagModule& module)
{
    for (qint16 c = 0; tagMode & channel : module.ChannelList) {
        channel.Selection = qint16(c + 1);
        channel.Check = qint16(c % 2);
        channel.Zero = qint16(c * 16 + 1);
        channel.Max = qint16(c * 16 + 2);
        channel.Out = qint16(c * 16 + 3);
        // The counter advances here, after its last use for this channel.
        channel.Sample = qint16(c++ - 1);
    }
}

Words Scales(std::initializer_list<quint16> channels)
{
    Words words;
    for (const quint16 c : channels)
        words = words + Words{quint16(c * 16 + 1), quint16(c * 16 + 2), c};
    return words;
}
