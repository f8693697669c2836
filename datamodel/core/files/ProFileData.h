#pragma once

#include "catalogue/records/FileProp.h"
#include "datamodel/core/files/FileData.h"
#include "datamodel/core/files/FileStruct.h"
#include "datamodel/core/files/ProductHead.h"

class CLVTData;
class CSFCElementBase;

/// What a library file says about its unit, before the unit itself.
struct tagLibraryHead
{
    QString comment;
    ProgType progType = ProgType::None;
    FileType fileType = FileType::IL;
    qint32 pouId = -1;

    void Serialize(CArchive& archive);
    /// Nothing when the file is no whole library file.
    static std::optional<tagLibraryHead> ReadFrom(const QString& path, QString* error = nullptr);
};

/// The base of every unit of a project. Its Serialize is the header that each unit's own Serialize begins with:
/// the product head and the password.
class CProFileData : public CFileData
{
public:
    void Serialize(CArchive& archive) override;

    /// Loads a file that SaveFile wrote. After a failure the unit is as it was.
    bool OpenFile(const QString& path, QString* error = nullptr);

    /// Writes all that a compile makes use of, and nothing that only concerns how the unit is shown.
    virtual void StoreBuildInput(CArchive& archive) { Serialize(archive); }

    /// Files every hit on the search page; a locked unit has none. `owner` is for the ladders inside a chart.
    virtual bool FindInProg(const QString& caption, const QString& text, bool matchCase, bool wholeWord,
                            const CSFCElementBase* owner = nullptr);

    /// Null unless the unit is a program.
    virtual CLVTData* GetLVTData() { return nullptr; }

    /// The body of the unit's part of a download image; most units have none.
    virtual bool SerializeHardware(CArchive& archive);
    /// Appends the framed part to `image`. The body is made first, so SerializeHardware may still set the head.
    [[nodiscard]] virtual bool SaveHardwareFile(QByteArray& image);
    /// SerializeHardware is given the body alone. No bytes at all are no error, and change nothing.
    bool LoadHardwareImage(const QByteArray& part);
    bool LoadHardwareFile(const QString& path);

    /// The version that wrote the data.
    QString GetCurrentVersion() const { return m_header.version; }
    bool IsCurrentVersion() const { return m_header.version == CurrentFileVersion; }
    /// Whether that version is the given one or a later one.
    bool IsVerNewThanSpecVer(const QString& version) const { return m_header.version >= version; }

    QString GetPassword() const { return m_header.password; }
    void SetPassword(const QString& password) { m_header.password = password; }
    bool IsProtected() const { return !m_header.password.isEmpty(); }
    /// Whether the unit is still locked. Loading locks a protected unit; the right password unlocks it.
    bool IsDataCrypted() const { return m_header.locked; }
    void SetDataCrypted(bool locked) { m_header.locked = locked; }

    bool IsDataModified() const { return m_modified; }
    void SetDataModified(bool modified) { m_modified = modified; }

    const tagLibraryHead& GetLibraryHead() const { return m_header.library; }
    void SetFileHeadExportCmt(const QString& comment) { m_header.library.comment = comment; }
    void SetFileHeadFileType(FileType type) { m_header.library.fileType = type; }
    void SetFileHeadPrgType(ProgType type) { m_header.library.progType = type; }
    void SetFileHeadPoupID(qint32 pouId) { m_header.library.pouId = pouId; }

    CFileStruct& GetFileStruct() { return m_fileStruct; }
    const CFileStruct& GetFileStruct() const { return m_fileStruct; }

protected:
    explicit CProFileData(EnumHardFileType hardFileType = EnumHardFileType::Any) : m_hardFileType(hardFileType) {}

    void SerializeFile(CArchive& archive) override;
    QString FilePassword() const override { return GetPassword(); }

private:
    struct tagHeader
    {
        tagLibraryHead library;
        QString version = CurrentFileVersion;
        QString password;
        bool locked = false;
    };

    tagHeader m_header;
    bool m_modified = false;
    EnumHardFileType m_hardFileType;
    CFileStruct m_fileStruct;
};
