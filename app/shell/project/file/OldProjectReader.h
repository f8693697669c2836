#pragma once

#include "catalogue/records/FileProp.h"

#include <QCoreApplication>

class CProjectCenter;

/// Reads a project of the old form: an XML description, and one file for each unit in the folders POUS and DATA.
class COldProjectReader
{
    Q_DECLARE_TR_FUNCTIONS(COldProjectReader)

public:
    /// The project has its tables, its main module and its default settings, and no programs yet.
    COldProjectReader(CProjectCenter& project, const QString& descriptionFile);

    /// After a failure the project is half filled, and good for nothing.
    [[nodiscard]] bool ImportXmlProject();
    /// Why, for the user.
    QString Error() const { return m_error; }

private:
    bool ImportTables(const std::vector<tagFileProp>& listed);
    bool ImportPrograms(const std::vector<tagFileProp>& listed);
    bool ImportProgram(const tagFileProp& listed);
    bool ReplaceOldKeywords();
    bool Load(const tagFileProp& unit, const QString& listedFile);
    QString MakeUnitFilePath(const tagFileProp& unit, const QString& listedFile) const;
    bool Fail(const QString& reason);

    CProjectCenter& m_project;
    QString m_descriptionFile;
    QString m_error;
};
