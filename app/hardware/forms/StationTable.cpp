/*
 * Checks the station table that the user typed and converts it to link records and back. Check
 * runs through the rows in order and stops at the first fault. Stations and EthernetStations
 * convert without testing, so they expect rows that Check has accepted. Records hold registers as
 * offsets from the low end of the window, whereas rows hold the full register numbers.
 */
#include "app/hardware/forms/StationTable.h"

#include "catalogue/records/SeriesTraits.h"
#include "platform/Numbers.h"

namespace {

constexpr int MaxRangeLength = 100;

// The dots go too, because an input mask leaves them in a cell where nothing was typed.
bool IsEmptyAddress(const QString& text)
{
    return QString(text).remove(u' ').remove(u'_').remove(u'.').isEmpty();
}

// The cells in column order: range 0 is value[0] to value[1], range 1 is value[2] to value[3].
// Both ends count, so 3000 to 3009 has length 10. A reversed range has a length below 1: 3010 to
// 3009 gives 0.
struct tagRanges
{
    std::array<int, 4> value{};

    int Start(int range) const { return value[2 * range]; }
    int Length(int range) const { return value[2 * range + 1] - value[2 * range] + 1; }
};

tagRanges RangesOf(const tagStationRow& row)
{
    tagRanges ranges;
    for (std::size_t cell = 0; cell < row.registers.size(); ++cell)
        ranges.value[cell] = LeadingInt(row.registers[cell].trimmed());
    return ranges;
}

// Sharing one end register is enough: 3000 to 3009 overlaps 3009 to 3020.
bool Overlap(const tagRanges& first, int firstRange, const tagRanges& second, int secondRange)
{
    return !g_fRangesDisjoint(first.Start(firstRange), first.Length(firstRange), second.Start(secondRange),
                              second.Length(secondRange));
}

/// One part of a dotted address, or nothing when it is no number.
std::optional<quint64> AddressPart(const QString& part)
{
    if (part.isEmpty())
        return std::nullopt;
    // The prefix picks the base: 10 is ten, 010 is eight and 0x10 is sixteen. A single 0 stays
    // decimal.
    int base = 10;
    QStringView digits = part;
    if (part.startsWith("0x", Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    } else if (part.size() > 1 && part.startsWith(u'0')) {
        base = 8;
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return base == 16 ? std::nullopt : std::optional<quint64>(0);
    // Twelve digits stay below 2^48 even in hexadecimal, so the number fits into 64 bits and the
    // caller can compare it with the width of its part.
    if (digits.size() > 12 || !IsDigits(digits, base))
        return std::nullopt;
    return static_cast<quint64>(*ParseInt(digits, base));
}

} // namespace

int LinkWindow::SerialLow(int port, const QString& mainModuleName)
{
    // The offset is larger than the window's 256 registers, so the two ports never share one: with
    // a low end of 3000 they cover D3000 to D3255 and D3500 to D3755.
    constexpr int SecondPortOffset = 500;
    const int low = SeriesTraitsOf(mainModuleName).serialLinkLow;
    return port == 1 ? low : low + SecondPortOffset;
}

int LinkWindow::CanLow(const QString& mainModuleName)
{
    return SeriesTraitsOf(mainModuleName).canLinkLow;
}

QString CStationTable::WindowText() const
{
    return tr("Link registers: D%1 to D%2").arg(Low()).arg(High());
}

std::optional<tagStationRefusal> CStationTable::Check(const std::vector<tagStationRow>& rows) const
{
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        if (auto refusal = CheckRow(rows, index))
            return refusal;
    }
    // Reached when no row has a fault of its own. Station 0 is this PLC itself, so a table that is
    // empty or lists just station 0 is refused here.
    const bool anyStation =
        std::ranges::any_of(rows, [](const tagStationRow& row) { return LeadingInt(row.station.trimmed()) > 0; });
    if (!anyStation)
        return tagStationRefusal{tagStationRefusal::Fault::NoStation};
    return std::nullopt;
}

// The order of the tests matters. Blank cells are refused before RangesOf turns text into numbers,
// and the lengths are known to be at least 1 before any overlap is tested. The first test that
// fails also decides which message the user sees.
std::optional<tagStationRefusal> CStationTable::CheckRow(const std::vector<tagStationRow>& rows, int index) const
{
    using Fault = tagStationRefusal::Fault;
    const tagStationRow& row = rows[index];
    const bool ethernet = m_kind == LinkTableKind::Ethernet;
    const QString station = row.station.trimmed();
    // `fromOne` has an effect for Ethernet alone: index 2 is then shown as row 3, while the serial
    // and CAN tables show 2.
    const auto refuse = [&](Fault fault, bool fromOne, int other = -1) {
        return tagStationRefusal{fault, Shown(index, fromOne), other};
    };

    // A row without a station is fine as long as the rest of it is blank too; it then takes no
    // part in the table.
    if (station.isEmpty()) {
        const bool anyCell =
            std::ranges::any_of(row.registers, [](const QString& cell) { return !cell.trimmed().isEmpty(); });
        if (anyCell || (ethernet && !IsEmptyAddress(row.address)))
            return refuse(Fault::CellsWithoutStation, true);
        return std::nullopt;
    }

    // The row finds itself in the count, so a station that stands once gives 1 and a duplicate
    // gives at least 2.
    if (std::ranges::count_if(rows, [&](const tagStationRow& other) { return other.station.trimmed() == station; }) > 1)
        return refuse(Fault::DuplicateStation, false);
    if (ethernet && !IsEmptyAddress(row.address)) {
        const QString address = row.address.trimmed();
        if (std::ranges::count_if(rows,
                                  [&](const tagStationRow& other) { return other.address.trimmed() == address; }) > 1)
            return refuse(Fault::DuplicateAddress, false);
    }
    if (std::ranges::any_of(row.registers, [](const QString& cell) { return cell.trimmed().isEmpty(); }))
        return refuse(Fault::BadRange, true);
    if (ethernet && IsEmptyAddress(row.address))
        return refuse(Fault::MissingAddress, true);

    const tagRanges ranges = RangesOf(row);
    const bool outside =
        std::ranges::any_of(ranges.value, [this](int value) { return value < Low() || value > High(); });
    // A length below 1 means that the last register lies before the first.
    if (outside || ranges.Length(0) < 1 || ranges.Length(1) < 1)
        return refuse(Fault::BadRange, true);
    // 3000 to 3099 is 100 registers and passes; 3000 to 3100 is 101 and is refused.
    if (ranges.Length(0) > MaxRangeLength || ranges.Length(1) > MaxRangeLength)
        return refuse(Fault::RangeTooLong, false);
    if (Overlap(ranges, 0, ranges, 1))
        return refuse(Fault::BadRange, false);
    if (ethernet && !ParseAddress(row.address))
        return refuse(Fault::BadAddress, true);

    // Looking back is enough, since each later row is compared with this one when its own turn
    // comes.
    for (int earlier = 0; earlier < index; ++earlier) {
        // Such a row has already passed as blank, so it has no ranges to compare.
        if (rows[earlier].station.trimmed().isEmpty())
            continue;
        const tagRanges other = RangesOf(rows[earlier]);
        // Either range of this row may meet either range of the other, which makes four pairs.
        for (const auto& [mine, theirs] : {std::pair(0, 0), {0, 1}, {1, 0}, {1, 1}}) {
            if (Overlap(ranges, mine, other, theirs))
                return refuse(Fault::Overlap, false, earlier);
        }
    }
    return std::nullopt;
}

std::vector<tagVODuruStation> CStationTable::Stations(const std::vector<tagStationRow>& rows) const
{
    std::vector<tagVODuruStation> stations;
    for (const tagStationRow& row : rows) {
        if (row.station.trimmed().isEmpty())
            continue;
        const tagRanges ranges = RangesOf(row);
        // With a low end of 3000, D3010 becomes 10. In an accepted table the offsets lie between 0
        // and 255, so the cast loses nothing.
        const auto offset = [this](int value) { return static_cast<quint16>(value - m_low); };
        stations.push_back({static_cast<quint16>(LeadingInt(row.station.trimmed())), offset(ranges.value[0]),
                            offset(ranges.value[1]), offset(ranges.value[2]), offset(ranges.value[3])});
    }
    return stations;
}

std::vector<tagETHVODuruStation> CStationTable::EthernetStations(const std::vector<tagStationRow>& rows) const
{
    std::vector<tagETHVODuruStation> stations;
    const std::vector<tagVODuruStation> plain = Stations(rows);
    // `plain` has one entry for each row with a station, in row order. The loop must skip exactly
    // the rows that Stations skips, or the iterator would pair an address with another station's
    // registers.
    auto station = plain.begin();
    for (const tagStationRow& row : rows) {
        if (row.station.trimmed().isEmpty())
            continue;
        // Check has refused any address that does not parse, so the fallback serves only rows that
        // were not checked.
        stations.push_back({station->Station, ParseAddress(row.address).value_or(IpOctets{}), station->Start1,
                            station->End1, station->Start2, station->End2});
        ++station;
    }
    return stations;
}

std::vector<tagStationRow> CStationTable::Rows(const std::vector<tagVODuruStation>& stations) const
{
    std::vector<tagStationRow> rows;
    for (const tagVODuruStation& station : stations) {
        // The sum is an int and does not wrap. An offset of 300 from a record shows as 3300 over a
        // low end of 3000, which Check then refuses as outside the window.
        const auto cell = [this](quint16 offset) { return QString::number(offset + m_low); };
        rows.push_back({QString::number(station.Station),
                        {cell(station.Start1), cell(station.End1), cell(station.Start2), cell(station.End2)}});
    }
    return rows;
}

std::vector<tagStationRow> CStationTable::Rows(const std::vector<tagETHVODuruStation>& stations) const
{
    std::vector<tagStationRow> rows;
    for (const tagETHVODuruStation& station : stations) {
        const auto cell = [this](quint16 offset) { return QString::number(offset + m_low); };
        rows.push_back({QString::number(station.Station),
                        {cell(station.Start1), cell(station.End1), cell(station.Start2), cell(station.End2)},
                        AddressText(station.Address)});
    }
    return rows;
}

bool CStationTable::IsRegisterText(const QString& text)
{
    // QChar::isDigit also accepts the digits of other scripts; the limit of 128 leaves 0 to 9. An
    // empty text passes, so a cell may be cleared.
    return std::ranges::all_of(text, [](QChar character) { return character.isDigit() && character.unicode() < 128; });
}

std::optional<IpOctets> CStationTable::ParseAddress(const QString& text)
{
    const QStringList parts = QString(text).remove(u' ').remove(u'_').split(u'.');
    if (parts.size() > 4)
        return std::nullopt;
    quint64 address = 0;
    for (int index = 0; index < parts.size(); ++index) {
        const std::optional<quint64> part = AddressPart(parts[index]);
        const bool last = index == parts.size() - 1;
        // The last part fills the bytes that are left; each other part is one byte.
        const int bits = last ? 8 * (4 - index) : 8;
        if (!part || *part >= (quint64{1} << bits))
            return std::nullopt;
        address = last ? (address << bits) | *part : (address << 8) | *part;
    }
    if (address == 0xFFFFFFFF)
        return std::nullopt;
    return IpOctets{static_cast<quint8>(address >> 24), static_cast<quint8>(address >> 16),
                    static_cast<quint8>(address >> 8), static_cast<quint8>(address)};
}

QString CStationTable::AddressText(const IpOctets& address)
{
    return QString("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]);
}

QString tagStationRefusal::Text(int low) const
{
    // The window's last register is included: a low end of 7500 gives 7755.
    const int high = low + LinkWindow::Length - 1;
    switch (fault) {
    case Fault::NonDigit:
        return CStationTable::tr("A register number has digits only.");
    case Fault::CellsWithoutStation:
        return CStationTable::tr("Row %1 has registers but no station number. Choose its station, or empty the row.")
            .arg(row);
    case Fault::DuplicateStation:
        return CStationTable::tr("Each station may stand in one row only.");
    case Fault::DuplicateAddress:
        return CStationTable::tr("Each IP address may stand in one row only.");
    case Fault::BadRange:
        return CStationTable::tr("The registers of row %1 are wrong. Each range runs from its first to its last "
                                 "register within D%2 to D%3, and its two ranges do not overlap.")
            .arg(row)
            .arg(low)
            .arg(high);
    case Fault::MissingAddress:
        return CStationTable::tr("Row %1 has no IP address.").arg(row);
    case Fault::RangeTooLong:
        return CStationTable::tr("A range holds at most 100 registers.");
    case Fault::BadAddress:
        return CStationTable::tr("The IP address of row %1 is not valid.").arg(row);
    case Fault::Overlap:
        return CStationTable::tr("A range of row %1 overlaps a range of row %2.").arg(row).arg(otherRow);
    case Fault::NoStation:
        return CStationTable::tr("As station 0 this PLC needs at least one other station in the table.");
    }
    return {};
}
