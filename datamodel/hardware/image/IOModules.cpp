#include "datamodel/hardware/image/HardwareImage.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/hardware/image/SharedWords.h"

namespace {

constexpr qsizetype WordsPerModule = 5;

/// What follows the module's TypeNo.
void SerializeSettings(CImageStream& image, tagModule& module)
{
    auto filter = static_cast<quint16>(module.Xnum == 0 ? 0 : module.IOFilter + FilterOffset);
    image.Words(module.number, filter);
    if (image.IsLoading() && filter != 0)
        module.IOFilter = static_cast<quint16>(filter - FilterOffset);
    SerializeOutputMode(image, module.IOOutMode0, module.IOOutMode1, module.IOOutMode2);
    image.Words(module.IOOutMask);
}

void StoreModules(CImageStream& image, tagHardwareConfig& config)
{
    for (tagModule& module : config.Modules) {
        if (module.Kind() == ModuleKind::IO) {
            image.Words(module.TypeNo);
            SerializeSettings(image, module);
        }
    }
}

void LoadModules(CImageStream& image, tagHardwareConfig& config, const CXMLHDSetQueryer& queryer, std::size_t count)
{
    for (; count > 0; --count) {
        quint16 typeNo = 0;
        image.Words(typeNo);
        std::optional<tagModule> described = queryer.GetModuleProByNO(typeNo);
        // Any other kind would be sent back in a section of its own, with settings that nobody made.
        if (described && described->Kind() != ModuleKind::IO)
            described.reset();
        if (tagModule* module = AppendLoadedModule(image, config, std::move(described), ModuleNumberText(typeNo)))
            SerializeSettings(image, *module);
    }
}

} // namespace

void SerializeHardwareNine(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context)
{
    auto count = static_cast<std::size_t>(std::ranges::count(config.Modules, ModuleKind::IO, &tagModule::Kind));
    image.Constant(9);
    SerializeRecordHeader(image, count, qsizetype(count) * WordsPerModule, CImageStream::tr("I/O modules"));
    if (image.IsStoring())
        StoreModules(image, config);
    else
        LoadModules(image, config, *context.Queryer, count);
}
