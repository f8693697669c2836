#include "datamodel/hardware/image/HardwareImage.h"

namespace {

void PutInSlotOrder(std::vector<tagModule>& modules)
{
    // Slot 0 is the main module's.
    const auto misplaced = std::ranges::remove(modules.begin() + 1, modules.end(), quint16(0), &tagModule::number);
    modules.erase(misplaced.begin(), misplaced.end());
    std::ranges::stable_sort(modules, {}, &tagModule::number);
}

} // namespace

void SerializeHardwareImage(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context)
{
    SerializeHardwareOneToFive(image, config, context);
    if (!image.Ok())
        return;
    SerializeHardwareSixToSeven(image, config);
    if (image.IsLoading() && !context.Queryer)
        return;

    for (const auto section :
         {SerializeHardwareEight, SerializeHardwareNine, SerializeHardwareTen, SerializeHardwareEleven})
        if (image.Ok())
            section(image, config, context);

    if (image.IsLoading() && image.Ok()) {
        PutInSlotOrder(config.Modules);
        if (config.Modules.size() == 1)
            config.addPrivateModule(*context.Queryer);
    }
}
