#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

/// What a part of a download image holds.
enum class EnumHardFileType : quint16 {
    Program = 0,
    Hardware = 1,
    DataBlock = 2,
    UnitInfo = 3,
    GlobalVariables = 4,
    /// No part has this type; a reader that asks for it takes any.
    Any = 5,
};

struct tagFileHead
{
    EnumHardFileType type = EnumHardFileType::Any;
    quint16 version = 0x0100;
    /// The hardware part keeps the project's protection password here.
    std::array<char, 16> name{};
    /// Of head, body and tail together.
    quint16 length = 0;
};

/// The frame around each part of a download image:
/// AA AA, type, version, 16 name bytes, length (high byte first), body, CRC-16/XMODEM (high byte first), 55 55.
class CFileStruct
{
public:
    static constexpr qsizetype HeadLength = 24;
    static constexpr qsizetype TailLength = 4;
    static constexpr qsizetype MaxLength = 0xFFFF;

    /// Starts `frame` anew; the caller appends the body and then has the tail written.
    void WriteFileHead(QByteArray& frame, EnumHardFileType type);
    /// False, with the frame unchanged, when it is too long for its length field.
    [[nodiscard]] bool WriteFileTail(QByteArray& frame);
    /// Head, body and tail at once.
    std::optional<QByteArray> MakeFrame(EnumHardFileType type, QByteArrayView body);

    /// Reads the head of the part with which `bytes` begin. False, and nothing changes, without the marker, for
    /// another type, or when the length is too small for a part or reaches past the bytes. The CRC is not checked.
    [[nodiscard]] bool ReadFileHead(QByteArrayView bytes, EnumHardFileType type = EnumHardFileType::Any);
    /// The same, giving the body.
    std::optional<QByteArray> ReadBody(QByteArrayView bytes, EnumHardFileType type = EnumHardFileType::Any);
    /// Whether `bytes` begin with a whole part whose CRC and end marker are right.
    static bool IsIntact(QByteArrayView bytes);

    /// The name field and the CRC, computed anew, of the first part of a plain image file.
    static bool CalculateFileCRCValue(const QString& path, QString& name, quint16& value);

    tagFileHead& GetFileHead() { return m_head; }
    const tagFileHead& GetFileHead() const { return m_head; }
    EnumHardFileType GetFileType() const { return m_head.type; }
    quint16 GetFileLen() const { return m_head.length; }
    quint16 GetFileVersion() const { return m_head.version; }
    void SetVersion(quint16 version) { m_head.version = version; }

    /// The name field as text; a longer text is cut at a whole character.
    QString GetName() const;
    void SetName(const QString& name);

private:
    tagFileHead m_head;
};
