#pragma once

#include "catalogue/records/PortSettings.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

/// The three link networks whose station tables the user fills in. They differ in the window of registers, in the
/// address column of Ethernet, and in how their messages count rows.
enum class LinkTableKind { Serial, Can, Ethernet };

/// One row of a station table as the user typed it: the station number, the first and last register of two ranges,
/// and (Ethernet) the station's IPv4 address.
struct tagStationRow
{
    QString station;
    std::array<QString, 4> registers;
    QString address;
};

/// The register windows of the link networks. Each is 256 registers long.
namespace LinkWindow {
inline constexpr int Length = 256;
/// `port` 1 is the main module's second port; any other is the RS485 board.
int SerialLow(int port, const QString& mainModuleName);
int CanLow(const QString& mainModuleName);
inline constexpr int EthernetLow = 7500;
} // namespace LinkWindow

/// Why a station table was refused. The rows are as its message shows them.
struct tagStationRefusal
{
    enum class Fault {
        NonDigit,
        CellsWithoutStation,
        DuplicateStation,
        DuplicateAddress,
        BadRange,
        MissingAddress,
        RangeTooLong,
        BadAddress,
        Overlap,
        NoStation,
    };

    Fault fault = Fault::NoStation;
    int row = -1;
    int otherRow = -1;

    /// For the user, with the window where it matters.
    QString Text(int low) const;
    bool operator==(const tagStationRefusal&) const = default;
};

/// The one check of every link station table, and the records that an accepted table becomes. The table's rows come
/// in grid order, the first station row first. Only a PLC that is station 0 has a table.
class CStationTable
{
    Q_DECLARE_TR_FUNCTIONS(CStationTable)

public:
    CStationTable(LinkTableKind kind, int low) : m_kind(kind), m_low(low) {}

    int Low() const { return m_low; }
    int High() const { return m_low + LinkWindow::Length - 1; }
    /// "Link registers: D3000 to D3255".
    QString WindowText() const;

    /// The first fault, in the order in which the rows are read; nothing for a table that may be kept.
    std::optional<tagStationRefusal> Check(const std::vector<tagStationRow>& rows) const;

    /// The rows that have a station number, as records: registers become offsets from the window's low end.
    std::vector<tagVODuruStation> Stations(const std::vector<tagStationRow>& rows) const;
    std::vector<tagETHVODuruStation> EthernetStations(const std::vector<tagStationRow>& rows) const;
    /// The rows that show a station list.
    std::vector<tagStationRow> Rows(const std::vector<tagVODuruStation>& stations) const;
    std::vector<tagStationRow> Rows(const std::vector<tagETHVODuruStation>& stations) const;

    /// What a register cell may hold after an edit: digits alone, or nothing.
    static bool IsRegisterText(const QString& text);
    /// Dotted text as the platforms read it: each part decimal, octal after a leading 0 or hexadecimal after 0x,
    /// the last part filling the bytes that are left. Mask blanks are ignored. The all-ones address counts as none.
    static std::optional<IpOctets> ParseAddress(const QString& text);
    /// What an address cell is typed through.
    static constexpr const char* AddressMask = "###.###.###.###";
    static QString AddressText(const IpOctets& address);

private:
    std::optional<tagStationRefusal> CheckRow(const std::vector<tagStationRow>& rows, int index) const;
    /// The row as a message shows it: Ethernet counts some messages from 1, where the others count from 0.
    int Shown(int index, bool fromOne) const
    {
        return m_kind == LinkTableKind::Ethernet && fromOne ? index + 1 : index;
    }

    LinkTableKind m_kind;
    int m_low;
};

/// True when either range is empty or they share no register.
constexpr bool g_fRangesDisjoint(int start1, int length1, int start2, int length2)
{
    return length1 == 0 || length2 == 0 || start1 + length1 - 1 < start2 || start1 > start2 + length2 - 1;
}
