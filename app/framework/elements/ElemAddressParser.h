#pragma once

#include "datamodel/core/elements/ElemAddressAnalyse.h"

class CDataCenter;
class CXMLHDSetQueryer;
class CXMLInsQueryer;

/// Checks a typed address against the project's PLC model. Local elements (LM, V) are no addresses here.
class CElemAddressParser
{
public:
    static constexpr quint64 NoKey = ~quint64(0);

    explicit CElemAddressParser(const CDataCenter& dataCenter) : m_dataCenter(dataCenter) {}

    /// Rewrites a valid text in its canonical form ("d0100" becomes "D100") and leaves any other alone.
    bool Parse(QString& text);

    bool IsValid() const { return m_key != NoKey; }
    /// The key by which the variable tables order addresses.
    quint64 GetKey() const { return m_key; }

    // The parts of a valid address; 0 for those that it lacks.
    ElemClass GetRegIndex() const { return m_analyser.GetRegIndex(); }
    /// The true number: 8 for X10. For U, the module.
    int GetNumber() const { return m_parts.number; }
    /// For U, the word.
    int GetBit() const { return m_parts.bit.value_or(0); }
    int GetGroupSize() const { return m_parts.groupSize.value_or(0); }
    int GetIndexRegister() const { return m_parts.indexRegister.value_or(0); }
    bool HasBit() const { return m_parts.bit.has_value(); }
    bool IsGroup() const { return m_parts.groupSize.has_value(); }
    bool IsIndexed() const { return m_parts.indexRegister.has_value(); }

    /// Not one plain element, but a bit group, an indexed address or a bit of a D register.
    bool IsComposite() const { return IsGroup() || IsIndexed() || (HasBit() && GetRegIndex() == ElemClass::D); }

private:
    struct tagParts
    {
        int number = 0;
        std::optional<int> bit;
        std::optional<int> groupSize;
        std::optional<int> indexRegister;
    };

    bool NumberFits(const CXMLHDSetQueryer& hardware, quint16 model) const;
    bool SuffixesFit(const CXMLHDSetQueryer& hardware) const;

    const CDataCenter& m_dataCenter;
    CElemAddressAnalyse m_analyser;
    tagParts m_parts;
    quint64 m_key = NoKey;
};

/// The empty text passes.
bool g_fIsOctalText(QStringView text);

/// Octal for X and Y, where any other digit gives -1; else the leading decimal digits.
int g_fAddressNumberFromText(ElemClass elemClass, QStringView text);

/// Whether the text, in any case, is an instruction or a data type. Nothing is without instructions.
bool IsInstructionOrTypeName(const QString& text, const CXMLInsQueryer* instructions);

/// The same, or has the form of an address: such a text can name no variable and no unit.
bool IsReservedName(const QString& text, const CXMLInsQueryer* instructions);
