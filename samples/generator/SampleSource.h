#pragma once

#include <QStringList>

#include <vector>

/// One section of a sample's source; samples/README.md describes them.
struct tagSampleSection
{
    /// The words between the brackets.
    QStringList heading;
    QStringList lines;

    QString Text() const { return lines.join('\n').trimmed(); }
    /// The lines that are not empty, each as that many words and then the rest. Throws when one has fewer.
    std::vector<QStringList> Rows(int words) const;
};

/// Throws when the file cannot be read or does not begin with a heading.
std::vector<tagSampleSection> ReadSampleSource(const QString& path);

/// Throws a std::runtime_error with the complaint unless the condition holds.
void Require(bool condition, const QString& complaint);
