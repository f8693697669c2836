#pragma once

#include "app/shell/project/UnitService.h"

struct tagServices;

/// What a library file says about the program in it.
struct tagInFileHead
{
    /// The file's name without its extension.
    QString name;
    ProgType progType = ProgType::None;
    FileType fileType = FileType::IL;
    QString comment;
    int pouId = -1;
    QString path;
};

/// What a folder offers for import.
struct tagFolderScan
{
    /// By name.
    std::vector<tagInFileHead> files;
    /// For each library file that is not among them, a sentence that names it and tells why.
    QStringList refusals;
};

/// Carries single programs between the open project and library files.
class CUnitExchange
{
    Q_DECLARE_TR_FUNCTIONS(CUnitExchange)

public:
    enum class Outcome {
        Done,
        /// The file could not be read or written; the user has been told.
        FileFailed,
        /// The user or the project would not have it.
        Refused,
    };

    /// Questions appear over `parent`.
    CUnitExchange(const tagServices& services, CProjectSession& session, CUnitService& units, QWidget* parent);

    static tagFolderScan Scan(const QString& folder);

    /// Adds the program under that caption, or replaces the one that has it, and opens it.
    Outcome Import(const tagInFileHead& file, const QString& caption, const QString& description);
    Outcome Export(const tagFileProp& unit, const QString& folder, const QString& name, const QString& comment);

private:
    /// A file's name has no kind.
    bool CheckName(const QString& name, ProgType kind = ProgType::None) const;
    bool AgreeToReplace(const tagFileProp& unit, std::optional<tagFileProp>& replaced) const;
    bool SettleInterrupt(tagFileProp& unit, std::optional<tagFileProp>& replaced) const;
    bool ReadUnit(CProFileData& data, const QString& path) const;
    std::optional<int> AddToProject(tagFileProp unit, const std::optional<tagFileProp>& replaced);
    bool Refuse(const QString& message) const;

    const tagServices& m_services;
    CProjectSession& m_session;
    CUnitService& m_units;
    QWidget* m_parent;
};
