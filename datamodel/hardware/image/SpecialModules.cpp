#include "datamodel/hardware/image/HardwareImage.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/records/SeriesTraits.h"
#include "datamodel/hardware/image/ModuleRecords.h"
#include "datamodel/hardware/image/SharedWords.h"

namespace {

/// A built-in function, the PLC's code for it, and the TypeNo of its entry in the catalogue.
struct tagBuiltInCode
{
    QStringView Name;
    quint16 Code;
    quint16 TypeNo;
};

constexpr tagBuiltInCode BuiltInCodes[] = {
    {u"VA1R-2PT-1DA", 0x0021, 0},      {u"VA1R-1AD-1PT-1DA", 0x0111, 0}, {u"VA1R-2AD-1DA", 0x0201, 0},
    {u"VA1R-4LC", 0x4000, 1},          {u"VA1R-4AD-2DA", 0x0402, 0},     {u"VA1R-6LC", 0x6000, 1},
    {u"VI1Z-5DM-1WT", 0x8020, 0x8020}, {u"QL-9LC", 0x9000, 1},           {u"VI1Z-STEP-AD", 0x9001, 0},
};

quint16 GetSpecialModuleCode(QStringView name)
{
    const auto* row = std::ranges::find(BuiltInCodes, name, &tagBuiltInCode::Name);
    return row == std::end(BuiltInCodes) ? 0 : row->Code;
}

quint16 GetModuleNumberForCode(quint16 code)
{
    const auto* row = std::ranges::find(BuiltInCodes, code, &tagBuiltInCode::Code);
    return row == std::end(BuiltInCodes) ? code : row->TypeNo;
}

quint16 CodeOf(const tagModule& module, const tagModule& main)
{
    if (module.Kind() != ModuleKind::BuiltIn ||
        !SeriesTraitsOfMainModule(main.TypeNo).builtInFunctionNumberedByMainModule)
        return module.TypeNo;
    return main.SpecTypeNo != 0 ? main.SpecTypeNo : GetSpecialModuleCode(main.SPECNAME);
}

// The code comes first: a built-in function may have the record of an expansion module.
void SerializeBody(CImageStream& image, quint16 code, tagModule& module, std::vector<tagLCControl>& loops)
{
    switch (code) {
    case ModuleNo::HighSpeedCounter:
        return SerializeHardware2HC(image, module);
    case ModuleNo::PulseOutput:
        return SerializeHardware2PG(image, module);
    case ModuleNo::Weighing:
        return serializeHardware2HWTModule(image, module);
    case ModuleNo::AnalogInOut:
        return serializeHardware2AD2DAModule(image, module);
    case ModuleNo::Motion:
        return; // It has no settings.
    }
    // The built-in analog function, with its blocks U0 and U1.
    if (module.Traits().blocks == ModuleBlocks::BuiltInPair)
        SerializeHardwareBuiltInAnalog(image, module);
    else if (module.Kind() == ModuleKind::BuiltIn)
        SerializeHardwareBuiltInLC(image, module, loops);
    else
        SerializeHardwareChannelModule(image, module);
}

void SerializeHeader(CImageStream& image, std::size_t& records, qsizetype words)
{
    image.Constant(8);
    SerializeRecordHeader(image, records, words, CImageStream::tr("special modules"));
}

void SerializeHardwareEightStoring(CImageStream& image, tagHardwareConfig& config)
{
    // The header holds the records' length, so they are made first.
    CArchive bytes = CArchive::ForStoring();
    CImageStream body(bytes);
    std::size_t records = 0;
    for (tagModule& module : config.Modules) {
        if (module.Kind() != ModuleKind::BuiltIn && module.Kind() != ModuleKind::Special)
            continue;
        quint16 code = CodeOf(module, config.Modules.front());
        body.Words(code, module.number);
        SerializeBody(body, code, module, config.Loops);
        ++records;
    }
    if (!body.Ok())
        return image.Refuse(body.Error());

    SerializeHeader(image, records, bytes.Bytes().size() / qsizetype(sizeof(quint16)));
    image.Archive().WriteBytes(bytes.Bytes());
}

// Only this list is searched: the number of an I/O module may equal that of a special one.
std::optional<tagModule> FindSpecialModule(const std::vector<tagModule>& catalogue, quint16 typeNo)
{
    const auto found = std::ranges::find(catalogue, typeNo, &tagModule::TypeNo);
    return found == catalogue.end() ? std::nullopt : std::optional(*found);
}

void SerializeHardwareEightLoading(CImageStream& image, tagHardwareConfig& config, const CXMLHDSetQueryer& queryer)
{
    std::size_t records = 0;
    SerializeHeader(image, records, 0);
    const std::vector<tagModule> catalogue = queryer.GetSpecialModule();
    for (; records > 0; --records) {
        quint16 code = 0;
        image.Words(code);
        const quint16 typeNo = GetModuleNumberForCode(code);
        std::optional<tagModule> described = FindSpecialModule(catalogue, typeNo);
        // A download would send the record of a foreign built-in function under the code of the model's own.
        if (described && GetModuleNumberForCode(CodeOf(*described, config.Modules.front())) != typeNo)
            described.reset();
        tagModule* module = AppendLoadedModule(image, config, std::move(described), ModuleNumberText(code));
        if (!module)
            return;
        if (module->Kind() == ModuleKind::BuiltIn)
            FitBuiltInModule(*module, config.Modules.front());
        image.Words(module->number);
        SerializeBody(image, code, *module, config.Loops);
    }
}

} // namespace

void SerializeHardwareEight(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context)
{
    if (image.IsStoring())
        SerializeHardwareEightStoring(image, config);
    else
        SerializeHardwareEightLoading(image, config, *context.Queryer);
}
