/*
 * Writes a monitor chart as an XML document and reads it back, including an older layout. Writing
 * nests a head with the version, a timeline and one axis element per chosen curve. Reading takes
 * the same parts in that order, because the version decides how point data is laid out and older
 * curves need the times from the timeline. Save and Load add only the file access around Write and
 * Read.
 */
#include "datamodel/core/chart/MonitChartFile.h"

#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

// The type names that the file knows; the order is the one of the type bits.
QString FileTypeName(DataType type)
{
    const QString name = DataTypeName(type);
    // A type without a name is written under the name of Bool, so the file does not show what it
    // was.
    return name.isEmpty() ? DataTypeName(DataType::Bool) : name;
}

QString PointsText(const COscilloAxisY& curve)
{
    QString text;
    // A point takes about this many characters.
    text.reserve(curve.GetDataLength() * 20);
    // Times and values alternate: the points (1000, 2.5) and (2000, 3) give "1000 2.5 2000 3".
    // ReadPoints depends on this pairing.
    for (const tagChartPoint& point : curve.GetPoints()) {
        if (!text.isEmpty())
            text += u' ';
        text += CXmlStorer::to_string(point.time);
        text += u' ';
        // Values are stored with the curve's decimals only, so finer digits are lost. A value that
        // is not finite becomes "#Nav", still a single token, so the pairs stay aligned.
        text += FormatLooksBestNumber(curve.decimals, point.value);
    }
    return text;
}

void WriteTimeline(CXmlStorer& storer, const COscilloAxisX& axis)
{
    // The element stays open as long as this variable lives, which is why each scope is held in a
    // named variable.
    auto timeline = storer.SaveScope("timeline");
    storer.SaveValue("tick", axis.tick);
    storer.SaveValue("pointCount", axis.pointCount);
    storer.SaveValue("minBound", axis.minBound);
    storer.SaveValue("maxBound", axis.maxBound);
    auto descriptions = storer.SaveScope("TimeDescriptions");
    for (const tagTimeDescription& description : axis.timeDescriptions) {
        auto element = storer.SaveScope("TimeDescription");
        storer.SaveValue("time", description.time);
        storer.SaveProperty("description", description.description, true);
    }
}

void WriteCurve(CXmlStorer& storer, const COscilloAxisY& curve)
{
    auto axis = storer.SaveScope("axis");
    storer.SaveValue("name", curve.name);
    storer.SaveValue("elementName", curve.elementName);
    storer.SaveValue("dataType", FileTypeName(curve.dataType));
    storer.SaveValue("color", curve.color);
    storer.SaveValue("visible", curve.visible);
    storer.SaveValue("minBound", curve.minBound);
    storer.SaveValue("maxBound", curve.maxBound);
    storer.SaveValue("decimals", curve.decimals);
    storer.SaveValue("active", curve.active);
    storer.SaveValue("averagePoints", curve.averagePoints);
    // A curve without points gets no data element; ReadCurve accepts that as a curve without data.
    if (curve.GetDataLength() > 0)
        storer.SaveProperty("data", PointsText(curve));
}

QStringList Tokens(const QString& text)
{
    // Skipping empty parts keeps a doubled blank from shifting times and values against each
    // other.
    return text.split(u' ', Qt::SkipEmptyParts);
}

qint64 TimeOf(const QString& token)
{
    qint64 time = 0;
    CXmlLoader::to_value(token, time);
    return time;
}

double ValueOf(const QString& token)
{
    double value = 0;
    CXmlLoader::to_value(token, value);
    return value;
}

// Fills a chart from an open document scope. One object serves one reading, since the version and
// the shared times are kept between the steps.
class CChartReader
{
public:
    CChartReader(CXmlLoader& loader, CMonitChartData& chart) : m_loader(loader), m_chart(chart) {}

    bool Read(QString* error)
    {
        // Must come first. Without a version the number stays 0, and the file is read in the older
        // layout.
        if (auto head = m_loader.LoadScope("head"))
            m_loader.LoadValue("version", m_version);
        if (auto timeline = m_loader.LoadScope("timeline"))
            ReadTimeline();
        bool ordered = true;
        if (auto axises = m_loader.LoadScope("axises")) {
            for (auto axis = m_loader.LoadScope("axis"); axis; axis.NextSibling()) {
                // ReadCurve stands before the test of the flag so that curves after a bad one are
                // still read. Only the first bad curve sets the error text.
                if (!ReadCurve(m_chart.AddCurve()) && ordered) {
                    ordered = false;
                    if (error)
                        *error = m_badTime;
                }
            }
        }
        return ordered;
    }

private:
    void ReadTimeline()
    {
        COscilloAxisX& axis = m_chart.GetAxisX();
        m_loader.LoadValue("tick", axis.tick);
        m_loader.LoadValue("pointCount", axis.pointCount);
        m_loader.LoadValue("minBound", axis.minBound);
        m_loader.LoadValue("maxBound", axis.maxBound);
        // Clamped after loading, because the file may hold values out of range.
        axis.ClampSettings();
        QString shared;
        // In the older layout the timeline carries one list of times for all curves. They are kept
        // here until ReadValues pairs them with each curve's values.
        if (m_version < CMonitChartFile::Version && m_loader.LoadProperty("data", shared))
            for (const QString& token : Tokens(shared))
                m_sharedTimes.push_back(TimeOf(token));
        if (auto descriptions = m_loader.LoadScope("TimeDescriptions")) {
            for (auto element = m_loader.LoadScope("TimeDescription"); element; element.NextSibling()) {
                tagTimeDescription& description = axis.timeDescriptions.emplace_back();
                m_loader.LoadValue("time", description.time);
                m_loader.LoadProperty("description", description.description);
            }
        }
    }

    /// False when the curve's times go back.
    bool ReadCurve(COscilloAxisY& curve)
    {
        m_loader.LoadValue("name", curve.name);
        m_loader.LoadValue("elementName", curve.elementName);
        // Set before loading so that the type does not rest on the default of a new curve.
        curve.dataType = DataType::None;
        m_loader.LoadValue("dataType", curve.dataType,
                           [](const QString& text, DataType& type) { type = DataTypeFromName(text); });
        m_loader.LoadValue("color", curve.color);
        m_loader.LoadValue("visible", curve.visible);
        m_loader.LoadValue("minBound", curve.minBound);
        m_loader.LoadValue("maxBound", curve.maxBound);
        m_loader.LoadValue("decimals", curve.decimals);
        m_loader.LoadValue("active", curve.active);
        m_loader.LoadValue("averagePoints", curve.averagePoints);
        curve.ClampSettings();
        QString data;
        if (!m_loader.LoadProperty("data", data))
            return true;
        // The current layout has its own times in each curve; older data holds values only.
        return m_version >= CMonitChartFile::Version ? ReadPoints(curve, Tokens(data))
                                                     : ReadValues(curve, Tokens(data));
    }

    bool ReadPoints(COscilloAxisY& curve, const QStringList& tokens)
    {
        qint64 time = 0;
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            // Even positions hold times and odd ones values, so a time at the end without a value
            // adds no point.
            if (i % 2 == 1) {
                curve.AddPoint({time, ValueOf(tokens[i])});
                continue;
            }
            const qint64 next = TimeOf(tokens[i]);
            // Equal times are accepted. A previous time of 0 counts as "none yet" and is not
            // compared. With "1000 1 3000 2 2000 3" the first two points stay in the curve and
            // reading stops at 2000.
            if (time != 0 && time > next) {
                m_badTime = CMonitChartFile::tr("Bad Time data at %1 !").arg(tokens[i]);
                return false;
            }
            time = next;
        }
        return true;
    }

    bool ReadValues(COscilloAxisY& curve, const QStringList& tokens)
    {
        // Values and times are paired by index up to the shorter list: five values and three times
        // give three points.
        const qsizetype count = std::min(tokens.size(), qsizetype(m_sharedTimes.size()));
        for (qsizetype i = 0; i < count; ++i)
            curve.AddPoint({m_sharedTimes[i], ValueOf(tokens[i])});
        return true;
    }

    CXmlLoader& m_loader;
    CMonitChartData& m_chart;
    // Stays 0 when the file names no version, which selects the older layout.
    quint32 m_version = 0;
    std::vector<qint64> m_sharedTimes;
    // Holds the text for the latest curve that failed; Read copies it out at the first failure.
    QString m_badTime;
};

} // namespace

QByteArray CMonitChartFile::Write(const CMonitChartData& chart, const std::vector<int>& curves)
{
    CXmlStorer storer;
    {
        // The inner block closes the document element before the bytes are taken below.
        auto document = storer.SaveScope("document");
        {
            auto head = storer.SaveScope("head");
            storer.SaveValue("version", Version);
        }
        WriteTimeline(storer, chart.GetAxisX());
        auto axises = storer.SaveScope("axises");
        // The list sets the order in the file, which may differ from the chart's. An index out of
        // range is skipped, and one listed twice is written twice.
        for (const int index : curves)
            if (index >= 0 && index < static_cast<int>(chart.GetCurves().size()))
                WriteCurve(storer, *chart.GetCurves()[index]);
    }
    return storer.GetBytes();
}

bool CMonitChartFile::Save(const QString& path, const CMonitChartData& chart, const std::vector<int>& curves,
                           QString* error)
{
    return WriteFileSafely(path, Write(chart, curves), error);
}

// Adds to the chart instead of replacing its content. A new chart already has its clock curve, so
// a caller that wants only the curves of the file has to clear the chart first. After a false for
// bad times the chart keeps what was read.
bool CMonitChartFile::Read(QByteArrayView bytes, CMonitChartData& chart, QString* error)
{
    CXmlLoader loader;
    if (!loader.LoadFromBytes(bytes)) {
        if (error)
            *error = tr("The file is no well-formed XML.");
        return false;
    }
    // Has to outlive the reader below, whose scopes are looked up inside this element.
    auto document = loader.LoadScope("document");
    if (!document) {
        if (error)
            *error = tr("The file holds no monitor chart.");
        return false;
    }
    return CChartReader(loader, chart).Read(error);
}

bool CMonitChartFile::Load(const QString& path, CMonitChartData& chart, QString* error)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path, FileBound::Document, error);
    // A failed file access ends here with the error from ReadWholeFile, and the chart is not
    // touched.
    return bytes && Read(*bytes, chart, error);
}
