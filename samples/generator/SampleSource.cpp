/*
 * Splits a sample's text into sections at its bracketed headings and offers their lines as rows of
 * words. Failed checks go through Require, whose exception ends the reading.
 */
#include "samples/generator/SampleSource.h"

#include <QFile>

#include <stdexcept>

std::vector<QStringList> tagSampleSection::Rows(int words) const
{
    std::vector<QStringList> rows;
    for (const QString& line : lines) {
        const QStringList all = line.split(' ', Qt::SkipEmptyParts);
        if (all.isEmpty())
            continue;
        Require(all.size() >= words, "Too few words in: " + line);
        // With two words, "D100 REAL Tank level" becomes "D100", "REAL" and "Tank level". The last
        // entry is always there, empty when nothing follows, and repeated spaces within it shrink
        // to one.
        rows.push_back(all.first(words) << all.sliced(words).join(' '));
    }
    return rows;
}

std::vector<tagSampleSection> ReadSampleSource(const QString& path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly | QIODevice::Text), "The file cannot be read.");
    std::vector<tagSampleSection> sections;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('[') && line.endsWith(']')) {
            // "[main Pump LD]" gives "main", "Pump" and "LD". Words need exactly one space between
            // them, as a second space would add an empty word.
            sections.push_back({.heading = line.sliced(1).chopped(1).split(' ')});
        } else {
            // An empty file fails here too, because splitting it still yields one empty line.
            Require(!sections.empty(), "The file must begin with a heading.");
            sections.back().lines << line;
        }
    }
    return sections;
}

void Require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}
