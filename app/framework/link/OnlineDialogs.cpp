/*
 * Supplies the wording for single bits of the download's option word, from a table of source texts
 * that are translated at each call.
 */
#include "app/framework/link/OnlineDialogs.h"

#include <QCoreApplication>

#include <map>

QString DownloadOption::Label(quint16 bit)
{
    static const std::map<quint16, const char*> labels = {
        {BoundToPlc, QT_TRANSLATE_NOOP("DownloadOption", "Bound to one PLC")},
        {FirstSecurityOption, QT_TRANSLATE_NOOP("DownloadOption", "Protection bit 1 of the option word")},
        {SecondSecurityOption, QT_TRANSLATE_NOOP("DownloadOption", "Protection bit 4 of the option word")},
        {HasDownloadPassword, QT_TRANSLATE_NOOP("DownloadOption", "Download password")},
        {HasUploadPassword, QT_TRANSLATE_NOOP("DownloadOption", "Upload password")},
        {HasMonitorPassword, QT_TRANSLATE_NOOP("DownloadOption", "Monitor password")},
        {HasProjectPassword, QT_TRANSLATE_NOOP("DownloadOption", "Project password")},
    };
    // Takes exactly one listed bit: `at` throws std::out_of_range for anything else, including a
    // combination such as 3, which is BoundToPlc with FirstSecurityOption.
    return QCoreApplication::translate("DownloadOption", labels.at(bit));
}
