#pragma once

#include <QString>

#include <map>
#include <tuple>
#include <vector>

namespace sim {

/// An address tag as it travels, first byte lowest.
using Tag = quint32;

/// How many bytes a value of that tag takes.
int ValueSize(Tag tag);

/// The PLC's elements; all are 0 at first. SM10, SM11 and SM12 tick with periods of 10 ms, 100 ms and 1 s.
class CMemory
{
public:
    struct tagForce
    {
        Tag tag;
        quint32 value;
    };

    /// By name, with decimal numbers as on the wire: "X8", "D10.3", "U1.2". T and C are the contact as a bit and the
    /// value as a word. A malformed name throws.
    bool Bit(const QString& name) const;
    quint16 Word(const QString& name) const;
    quint32 DWord(const QString& name) const;
    float Real(const QString& name) const;
    void SetBit(const QString& name, bool value);
    void SetWord(const QString& name, int value);
    void SetDWord(const QString& name, qint64 value);
    void SetReal(const QString& name, float value);

    /// The element's name without group or index, as above.
    static QString NameOf(Tag tag);

    quint32 Read(Tag tag) const;
    /// The word that lies so many words after the element's first.
    quint16 ReadWordAfter(Tag tag, int offset) const;
    /// What is forced keeps its value.
    void Write(Tag tag, quint32 value);
    void Clear();

    void Force(Tag tag, quint32 value);
    void Release(Tag tag);
    void ReleaseAll() { m_forces.clear(); }
    const std::vector<tagForce>& Forces() const { return m_forces; }

private:
    struct tagAddress;
    /// Whether it is a bit, the kind, the sub-number and the number.
    using Cell = std::tuple<bool, int, int, int>;

    /// Some bits of one cell; a value is made of such slices, lowest first.
    struct tagSlice
    {
        Cell cell;
        int shift;
        int width;
    };

    tagAddress Locate(Tag tag) const;
    static tagSlice WordSlice(const tagAddress& address, int offset);
    std::vector<tagSlice> Slices(Tag tag) const;
    quint32 Fetch(const tagSlice& slice) const;
    void Store(Tag tag, quint32 value);
    void ApplyForces();

    std::map<Cell, quint32> m_cells;
    std::vector<tagForce> m_forces;
};

} // namespace sim
