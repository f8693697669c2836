#include "datamodel/hardware/image/HardwareImage.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/records/SeriesTraits.h"
#include "datamodel/hardware/BindingCode.h"
#include "datamodel/hardware/image/SharedWords.h"
#include "platform/CodePage936.h"
#include "platform/Numbers.h"

namespace {

/// From this version on a pulse output carries its profile too. We read that form, but never write it.
constexpr quint16 PulseProfileVersion = 0x0400;
constexpr qsizetype PasswordWidth = 8;

/// Gives the main module's number.
quint16 SerializeMainModule(CImageStream& image, tagHardwareConfig& config, const CXMLHDSetQueryer* queryer)
{
    quint16 typeNo = image.IsStoring() ? config.Modules.front().TypeNo : 0;
    image.Words(typeNo);
    if (image.IsLoading()) {
        config.Modules.clear();
        if (queryer)
            AppendLoadedModule(image, config, queryer->GetMainModuleProByNO(typeNo), ModuleNumberText(typeNo));
    }
    return typeNo;
}

void SerializeRetentiveRanges(CImageStream& image, tagProjectSet& s)
{
    image.Words(s.Mbegin, s.Mlongth, s.Sbegin, s.Slongth, s.Cbegin, s.Clongth, s.Tbegin, s.Tlongth, s.Dbegin,
                s.Dlongth);
    image.Words(s.Mbegin2, s.Mlongth2, s.Sbegin2, s.Slongth2, s.Cbegin2, s.Clongth2, s.Tbegin2, s.Tlongth2, s.Dbegin2,
                s.Dlongth2);
}

QString ElementName(quint16 word)
{
    constexpr QStringView classes = u"SXYM";
    const int elementClass = word >> 12;
    return elementClass < classes.size() ? classes[elementClass] + QString::number(word & 0x0FFF) : QString();
}

void LoadPulseProfile(CImageStream& image, tagPulseOutput& entry, int index)
{
    quint16 output = 0;
    quint16 firstRegister = 0;
    quint16 stepCount = 0;
    image.Words(entry.StartInput, output, firstRegister, entry.TransferOff, stepCount);
    const bool secondOfPair = entry.Mode != 0 && index % 2 == 1;
    entry.Name = secondOfPair ? ElementName(output) : QString();
    entry.DRegister = u'D' + QString::number(firstRegister);

    entry.Steps = {};
    for (int i = 0; i < stepCount && image.Ok(); ++i) {
        tagPulseStep step;
        std::size_t row = 0;
        image.Packed([&](CPackedWord& word) {
            word.Bits(step.Kind, 0, 8);
            word.Bits(row, 8, 8);
        });
        image.DoubleWords(step.ValueA, step.ValueB);
        if (row < entry.Steps.size())
            entry.Steps[row] = step;
    }
}

void SerializePulseOutput(CImageStream& image, tagPulseOutput& entry, quint16 version, int index)
{
    image.Words(entry.Mode);
    image.DoubleWords(entry.Param1);
    image.Words(entry.Param2, entry.Param3, entry.Param4);
    image.DoubleWords(entry.Param5);
    image.Words(entry.Param6);
    if (image.IsStoring())
        return;

    constexpr int lastMode = 2;
    if (entry.Mode > lastMode)
        entry.Mode = 0;
    if (version < PulseProfileVersion)
        entry.ResetProfile(index);
    else
        LoadPulseProfile(image, entry, index);
}

void SerializeOutputs(CImageStream& image, tagHardwareConfig& config, quint16 mainTypeNo, quint16 version)
{
    tagProjectPro& properties = config.ProjectPro;
    SerializeOutputMode(image, properties.OutputMode0, properties.OutputMode1, properties.OutputMode2);
    for (quint16& mask : properties.OutputMask)
        image.Words(mask);

    if (SeriesTraitsOfMainModule(mainTypeNo).pulseOutputs)
        for (int index = 0; index < tagProjectSet::PulseOutputCount; ++index)
            SerializePulseOutput(image, config.ProjectSet.PulseOutputs[index], version, index);
}

void SerializeTimes(CImageStream& image, tagProjectSet& settings)
{
    image.Words(settings.WatchDog, settings.Scantime);
    image.Constant(10);
    image.Words(settings.CommTime);
}

// The first two filters share a word, a byte each: a larger one would send another filter, or change the other.
// An uploaded byte below the offset reads as 65533 to 65535, which wraps back to that byte here.
void CheckFilterByte(CImageStream& image, quint16 filter, const QString& inputs)
{
    if (static_cast<quint16>(filter + FilterOffset) > 0xFF)
        image.Refuse(CImageStream::tr("The input filter of %1 has the index %2, which the PLC cannot store. Choose "
                                      "one of the offered filter times.")
                         .arg(inputs, QString::number(filter)));
}

void SerializeInputs(CImageStream& image, tagProjectPro& properties)
{
    if (image.IsStoring()) {
        CheckFilterByte(image, properties.FilterX0, QStringLiteral("X0-X7"));
        CheckFilterByte(image, properties.FilterX10, QStringLiteral("X10-X17"));
    }
    auto firstFilters =
        static_cast<quint16>((properties.FilterX10 + FilterOffset) * 256 + properties.FilterX0 + FilterOffset);
    auto runInput = static_cast<quint16>(properties.RunInputOff ? 0 : properties.RunInput + 1);
    image.Words(firstFilters);
    image.WordPlus(properties.FilterX20, FilterOffset);
    image.WordPlus(properties.FilterX40, FilterOffset);
    image.Words(runInput);
    if (image.IsStoring())
        return;

    properties.FilterX0 = static_cast<quint16>((firstFilters & 0xFF) - FilterOffset);
    properties.FilterX10 = static_cast<quint16>((firstFilters >> 8) - FilterOffset);
    properties.RunInputOff = runInput == 0;
    properties.RunInput = static_cast<quint16>(runInput == 0 ? 0 : runInput - 1);
}

// A password that was cut or changed on its way would lock its owner out of the PLC.
void CheckPassword(CImageStream& image, const QString& password, const QString& name)
{
    const std::optional<QByteArray> bytes = ToCp936Exactly(password);
    if (!bytes)
        image.Refuse(CImageStream::tr("%1 holds a character that the PLC cannot store. Choose another.").arg(name));
    else if (bytes->size() > PasswordWidth)
        image.Refuse(CImageStream::tr("%1 is longer than the %2 bytes that the PLC can store. Choose a shorter one.")
                         .arg(name, QString::number(PasswordWidth)));
}

void StorePasswords(CImageStream& image, const tagProjectSet& settings)
{
    CheckPassword(image, settings.UploadPw, CImageStream::tr("The upload password"));
    CheckPassword(image, settings.DownloadPw, CImageStream::tr("The download password"));
    CheckPassword(image, settings.monitPw, CImageStream::tr("The monitoring password"));

    CArchive& archive = image.Archive();
    archive.Write<quint16>(static_cast<quint16>(
        Cp936Length(settings.monitPw) << 8 | Cp936Length(settings.DownloadPw) << 4 | Cp936Length(settings.UploadPw)));
    for (const QString& password : {settings.UploadPw, settings.DownloadPw, settings.monitPw})
        archive.WriteBytes(ToCp936Field(password, PasswordWidth));
    archive.Write<qint32>(LeadingInt(settings.BindingCode));
}

void LoadPasswords(CArchive& archive, tagProjectSet& settings)
{
    archive.Skip(sizeof(quint16));
    for (QString* password : {&settings.UploadPw, &settings.DownloadPw, &settings.monitPw})
        *password = FromCp936Field(archive.ReadBytes(PasswordWidth));
    const auto code = archive.Read<qint32>();
    settings.BindingCode = code == 0 ? QStringLiteral("0") : BindingCodeText(code);
}

} // namespace

void SerializeHardwareOneToFive(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context)
{
    if (image.IsStoring() && config.Modules.empty())
        return image.Refuse(CImageStream::tr("The hardware configuration has no main module."));

    image.Constant(1);
    const quint16 mainTypeNo = SerializeMainModule(image, config, context.Queryer);
    SerializeRetentiveRanges(image, config.ProjectSet);

    image.Constant(2);
    SerializeOutputs(image, config, mainTypeNo, context.Version);

    image.Constant(3);
    SerializeTimes(image, config.ProjectSet);

    image.Constant(4);
    SerializeInputs(image, config.ProjectPro);

    image.Constant(5);
    image.Words(config.ProjectSet.ExpertSet);
    if (image.IsStoring())
        StorePasswords(image, config.ProjectSet);
    else
        LoadPasswords(image.Archive(), config.ProjectSet);
}
