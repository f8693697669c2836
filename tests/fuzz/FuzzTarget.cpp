/*
 * Names the fuzz targets and cuts an input into fields. CFuzzInput takes its fields off the front
 * of the remaining bytes, and AsByte and AsBlock write the same layout for seeds, so both sides
 * must change together.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "tests/fuzz/targets/Targets.h"

const std::map<std::string, FuzzTargetFactory>& FuzzTargets()
{
    static const std::map<std::string, FuzzTargetFactory> targets = {
        {"clipboard", CreateClipboardTarget}, {"hardware", CreateHardwareTarget}, {"lines", CreateLineTarget},
        {"link", CreateLinkTarget},           {"modbus", CreateModbusTarget},     {"pictures", CreatePictureTarget},
        {"program", CreateProgramTarget},     {"project", CreateProjectTarget},   {"unit", CreateUnitTarget},
        {"upload", CreateUploadTarget},       {"vur", CreateLibraryTarget},       {"zuz", CreateRegisterFileTarget},
    };
    return targets;
}

quint8 CFuzzInput::Byte()
{
    // front() needs at least one byte, hence the check; removing from an empty array does nothing.
    const quint8 value = AtEnd() ? 0 : m_rest.front();
    m_rest.remove(0, 1);
    return value;
}

QByteArray CFuzzInput::Block()
{
    const int low = Byte();
    const int high = Byte();
    // The low byte comes first, so 2 and 1 mean 258 bytes. If fewer remain, the block is just
    // shorter.
    const QByteArray block = m_rest.left(high << 8 | low);
    m_rest.remove(0, block.size());
    return block;
}

QByteArray AsByte(size_t value)
{
    return QByteArray(1, static_cast<char>(value));
}

QByteArray AsBlock(const QByteArray& bytes)
{
    // Two bytes hold the length, so a block reads back whole up to 65535 bytes.
    return AsByte(bytes.size()) + AsByte(bytes.size() >> 8) + bytes;
}
