/*
 * Keeps the PLC's elements in a sparse map of cells and reaches them by packed tags. The named
 * accessors build a tag and end in Read or Write; these split it into slices, each a run of bits
 * in one cell, and join or spread the value lowest bits first. Forces are laid over the cells
 * again after each change, so the cells themselves hold the forced values and reading needs no
 * check for them.
 */
#include "tests/simulator/Memory.h"

#include <QRegularExpression>

#include <bit>
#include <chrono>
#include <stdexcept>

namespace sim {
namespace {

enum Kind { C = 3, SM = 5, D = 9, Z = 11, U = 13 };
enum Size { BitSize, WordSize, DoubleSize, RealSize };

constexpr int FirstLongCounter = 200;
// The position in this list is the kind in a tag, so the order must agree with Kind: C at 3, D at
// 9, U at 13.
const QStringList Letters = QString(",X,Y,C,T,SM,M,S,LM,D,V,Z,SD,U,PX,PY").split(',');

Size SizeOf(Tag tag)
{
    return Size(tag >> 4 & 3);
}

Tag TagOf(const QString& name, Size size)
{
    static const QRegularExpression pattern(R"(^([A-Z]+)(\d+)(?:\.(\d+))?$)");
    const QRegularExpressionMatch match = pattern.match(name);
    const auto kind = static_cast<int>(Letters.indexOf(match.captured(1)));
    // A name that does not match captures nothing and lands on position 0; unknown letters give
    // -1.
    if (kind <= 0)
        throw std::invalid_argument("No such element: " + name.toStdString());
    // In U1.2 the sub-number comes first, in D10.3 last. D10.3 as a bit becomes 0xA3009.
    const uint number = match.captured(kind == U ? 3 : 2).toUInt();
    const uint sub = match.captured(kind == U ? 2 : 3).toUInt();
    return kind | size << 4 | sub << 12 | number << 16;
}

/// A word forced as INT can be released as WORD, but a timer's contact is not its value.
bool SameElement(Tag first, Tag second)
{
    // The size and the top bit are left out: D10 as a word, 0xA0019, and as a double word,
    // 0xA0029, are the same.
    constexpr Tag typeBits = 0x80000030;
    return (first & ~typeBits) == (second & ~typeBits) && (SizeOf(first) == BitSize) == (SizeOf(second) == BitSize);
}

bool ClockBit(int number)
{
    using namespace std::chrono;
    constexpr std::array halfPeriods = {5ms, 50ms, 500ms};
    // The parity of the half periods gone by: 1750 ms / 500 ms is 3, so SM12 is on. The number
    // must be 10 to 12.
    return steady_clock::now().time_since_epoch() / halfPeriods[number - 10] % 2;
}

} // namespace

struct CMemory::tagAddress
{
    explicit tagAddress(Tag tag) : kind(tag & 15), grouped(tag & 0x40), sub(tag >> 12 & 15), number(tag >> 16 & 0x7FFF)
    {}

    int kind;
    bool grouped;
    int sub;
    int number;
};

int ValueSize(Tag tag)
{
    return std::array{1, 2, 4, 4}[SizeOf(tag)];
}

bool CMemory::Bit(const QString& name) const
{
    return Read(TagOf(name, BitSize));
}

quint16 CMemory::Word(const QString& name) const
{
    return Read(TagOf(name, WordSize));
}

quint32 CMemory::DWord(const QString& name) const
{
    return Read(TagOf(name, DoubleSize));
}

float CMemory::Real(const QString& name) const
{
    return std::bit_cast<float>(DWord(name));
}

void CMemory::SetBit(const QString& name, bool value)
{
    Write(TagOf(name, BitSize), value);
}

// Store cuts the value to 16 bits, so -1 is kept as 0xFFFF.
void CMemory::SetWord(const QString& name, int value)
{
    Write(TagOf(name, WordSize), value);
}

void CMemory::SetDWord(const QString& name, qint64 value)
{
    Write(TagOf(name, DoubleSize), static_cast<quint32>(value));
}

void CMemory::SetReal(const QString& name, float value)
{
    SetDWord(name, std::bit_cast<quint32>(value));
}

QString CMemory::NameOf(Tag tag)
{
    const tagAddress address(tag);
    if (address.kind == U)
        return QString("U%1.%2").arg(address.sub).arg(address.number);
    if (address.kind == D && SizeOf(tag) == BitSize)
        return QString("D%1.%2").arg(address.number).arg(address.sub);
    return Letters[address.kind] + QString::number(address.number);
}

quint32 CMemory::Read(Tag tag) const
{
    quint64 value = 0;
    int position = 0;
    for (const tagSlice& slice : Slices(tag)) {
        value |= quint64{Fetch(slice)} << position;
        position += slice.width;
    }
    return static_cast<quint32>(value);
}

quint16 CMemory::ReadWordAfter(Tag tag, int offset) const
{
    return Fetch(WordSlice(Locate(tag), offset));
}

void CMemory::Write(Tag tag, quint32 value)
{
    Store(tag, value);
    // Needed because a write can overlap a forced element: a double word written to D9 changes D9,
    // but a forced D10 gets its value back.
    ApplyForces();
}

void CMemory::Clear()
{
    m_cells.clear();
    ApplyForces();
}

void CMemory::Force(Tag tag, quint32 value)
{
    Release(tag);
    m_forces.push_back({tag, value});
    ApplyForces();
}

// The cell keeps the forced value until something else is written to it.
void CMemory::Release(Tag tag)
{
    std::erase_if(m_forces, [tag](const tagForce& force) { return SameElement(force.tag, tag); });
}

CMemory::tagAddress CMemory::Locate(Tag tag) const
{
    tagAddress address(tag);
    // The index word is signed: a Z holding 0xFFFF turns D10 into D9.
    if (const bool indexed = tag & 0x80; indexed)
        address.number += static_cast<qint16>(Fetch({{false, Z, 0, tag >> 8 & 15}, 0, 16}));
    return address;
}

CMemory::tagSlice CMemory::WordSlice(const tagAddress& address, int offset)
{
    // From C200 on a cell holds 32 bits, so two word offsets share it: offset 3 from C200 is the
    // upper half of C201.
    if (address.kind == C && address.number >= FirstLongCounter)
        return {{false, C, 0, address.number + offset / 2}, offset % 2 * 16, 16};
    return {{false, address.kind, address.kind == U ? address.sub : 0, address.number + offset}, 0, 16};
}

std::vector<CMemory::tagSlice> CMemory::Slices(Tag tag) const
{
    const tagAddress address = Locate(tag);
    std::vector<tagSlice> slices;
    if (address.grouped) {
        // In a group the sub-number counts blocks of four bits: 2 in a word tag gives 8 bits, and
        // the upper 8 read as 0.
        for (int bit = 0; bit < std::min(address.sub * 4, ValueSize(tag) * 8); ++bit)
            slices.push_back({{true, address.kind, 0, address.number + bit}, 0, 1});
    } else if (SizeOf(tag) != BitSize) {
        for (int word = 0; word < ValueSize(tag) / 2; ++word)
            slices.push_back(WordSlice(address, word));
    } else if (address.kind == D) {
        // D10.3 is bit 3 of the very cell that holds the word D10.
        slices.push_back({WordSlice(address, 0).cell, address.sub, 1});
    } else {
        // The leading true keeps a timer's contact in another cell than its value.
        slices.push_back({{true, address.kind, address.sub, address.number}, 0, 1});
    }
    return slices;
}

quint32 CMemory::Fetch(const tagSlice& slice) const
{
    const auto [isBit, kind, sub, number] = slice.cell;
    // These bits come from the clock; a value stored for them is not read back.
    if (isBit && kind == SM && number >= 10 && number <= 12)
        return ClockBit(number);
    const auto found = m_cells.find(slice.cell);
    return found == m_cells.end() ? 0 : found->second >> slice.shift & ((1u << slice.width) - 1);
}

void CMemory::Store(Tag tag, quint32 value)
{
    for (const tagSlice& slice : Slices(tag)) {
        const quint32 mask = ((1u << slice.width) - 1) << slice.shift;
        quint32& cell = m_cells[slice.cell];
        cell = (cell & ~mask) | (value << slice.shift & mask);
        value >>= slice.width;
    }
}

void CMemory::ApplyForces()
{
    for (const tagForce& force : m_forces)
        Store(force.tag, force.value);
}

} // namespace sim
