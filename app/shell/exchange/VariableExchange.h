#pragma once

#include "app/shell/exchange/Spreadsheet.h"

#include <QCoreApplication>

#include <optional>
#include <set>

class CGVTFileData;
class CGVTItem;
struct tagServices;

/// Carries the global variables of the open project to and from a spreadsheet. Each operation shows its own failures.
class CVariableExchange
{
    Q_DECLARE_TR_FUNCTIONS(CVariableExchange)

public:
    explicit CVariableExchange(const tagServices& services) : m_services(services) {}

    /// Each asks for the file first.
    void OnImport();
    void OnExport();

    /// Replaces the user's variables by the sheet's, and names the system elements that it lists. A file that cannot
    /// be read changes nothing; cancelling at a faulty row empties the table.
    void ImportGVT(const QString& path);
    bool ExportGVT(const QString& path);

private:
    static QString FindTooLongText(const SheetRows& rows);
    struct tagVariable
    {
        QString name;
        QString address;
        QString comment;
    };

    enum class RowVerdict { Take, Skip, Abandon };

    CGVTFileData& Globals() const;
    std::optional<std::vector<tagVariable>> ReadVariables(const QString& path) const;
    /// Nothing when the user abandons the import.
    std::optional<std::vector<tagVariable>> ChooseVariables(const std::vector<tagVariable>& variables) const;
    RowVerdict CheckImportAddress(const QString& address, std::set<QString>& taken) const;
    quint32 CheckImportName(const QString& name) const;
    void Take(const tagVariable& variable);

    const tagServices& m_services;
};
