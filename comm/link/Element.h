#pragma once

#include <QString>

#include <cstdint>
#include <optional>

enum class __EnumPLCDataType : qint32 { Bit = 1, Word = 2, Int = 4, DWord = 8, DInt = 16, Real = 32 };

enum class PlcSizeClass : quint32 { Bit = 0, Word = 1, DoubleWord = 2, Real = 3 };

/// M100, K4M100, M100Z2, K4M100Z2.
enum class PlcAddressingForm : quint32 { Plain = 0, BitGroup = 1, Indexed = 2, IndexedBitGroup = 3 };

enum class PlcElementKind : quint32 { Unknown, X, Y, C, T, SM, M, S, LM, D, V, Z, SD, U, PX, PY };

/// An element as the link knows it. A caller fills only the name and the data type: `{"D100", __EnumPLCDataType::Int}`.
/// The library derives the rest when it sends the element, and fills everything in the elements that it returns.
/// All numbers in a name are decimal, those of X and Y too: the input that the user calls X17 is "X15" here.
struct __PLC_Element_struct
{
    QString name;
    __EnumPLCDataType dataType = __EnumPLCDataType::DWord;
    PlcSizeClass sizeClass = PlcSizeClass::Bit;
    bool isSigned = false;
    PlcAddressingForm form = PlcAddressingForm::Plain;
    PlcElementKind kind = PlcElementKind::Unknown;
    /// The bit of D10.3, the module of U1.2, the group count of K4M0, or 1 for the suffix OP.
    quint8 subNumber = 0;
    quint8 indexRegister = 0;
    quint16 number = 0;

    bool operator==(const __PLC_Element_struct&) const = default;
};

/// The element's address tag; its lowest byte travels first. Nothing for a malformed name, a number that the tag
/// cannot hold, an unknown data type, or a D whose type is not that of its name: the bit type for a bit such as D10.3,
/// a word type for a word.
std::optional<std::uint32_t> ElementToAddressingTag(QStringView name, __EnumPLCDataType type);

/// The element that a tag stands for, under its canonical name.
__PLC_Element_struct AddressingTagToElement(std::uint32_t tag);

/// ElementToAddressingTag for zero-terminated names: 1 and the tag, or 0 with `tag` left alone.
int PLCSoftElementToAddressingTagA(const char* name, __EnumPLCDataType type, std::uint32_t& tag);
int PLCSoftElementToAddressingTagW(const char16_t* name, __EnumPLCDataType type, std::uint32_t& tag);

/// A real value as the link reports it: seven digits, no exponent, no trailing zeros. The infinities are spelt
/// "1.#INF00" and "-1.#INF00", not-a-number "1.#QNAN0"; the link reads these spellings back.
QString FormatPlcReal(float value);

/// The edges that the PLC can be asked to give a bit.
enum class ElementEdge : quint32 { Rising = 1, Falling = 2 };
