/*
 * Maps the Language enum to and from the text kept in QSettings, and switches the running
 * application's translators and default locale. The stored choice and currentLanguage are
 * separate: the latter records what InstallTranslations managed to load, so it stays English when
 * the Chinese translation fails to load. PrepareSystemLocale changes only the process environment,
 * while InstallTranslations needs the application object to exist.
 */
#include "platform/Language.h"

#include "platform/Program.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

constexpr char SettingName[] = "Language";
constexpr char TranslatorName[] = "suiteTranslator";

Language currentLanguage = Language::English;

// Until load succeeds the unique_ptr owns the translator and deletes it on failure; afterwards its
// parent, the application, does. The object name is how InstallTranslations finds it again.
bool Install(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    translator->setObjectName(TranslatorName);
    if (!translator->load(name + "_zh_CN", folder))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

Language StoredLanguage()
{
    const bool chinese =
        ReadLanguageLibraryName().compare(LanguageSettingValue(Language::Chinese), Qt::CaseInsensitive) == 0;
    return chinese ? Language::Chinese : Language::English;
}

void StoreLanguage(Language language)
{
    WriteLanguageLibraryName(LanguageSettingValue(language));
}

QString ReadLanguageLibraryName()
{
    const QString value = QSettings(CompanyName, ProductName).value(SettingName).toString();
    return value.isEmpty() ? LanguageSettingValue(Language::Chinese) : value;
}

void WriteLanguageLibraryName(const QString& name)
{
    QSettings(CompanyName, ProductName).setValue(SettingName, name);
}

QString LanguageSettingValue(Language language)
{
    return language == Language::Chinese ? "LanguageCHS.dll" : "LanguageENG.dll";
}

void InstallTranslations(const QString& program, Language language)
{
    // Destroying a QTranslator also takes it out of the application, so repeated calls don't pile
    // up translators.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(TranslatorName));
    currentLanguage = Language::English;
    if (language == Language::Chinese && Install(program, ":/i18n")) {
        currentLanguage = Language::Chinese;
        // The result is ignored on purpose of order: currentLanguage is already set, and a failure
        // here leaves only Qt's own texts untranslated.
        Install("qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // Dates, numbers and the order of names follow the language that the texts speak; the system's own country
    // stays where it speaks that language too.
    const QLocale::Language spoken = currentLanguage == Language::Chinese ? QLocale::Chinese : QLocale::English;
    const QLocale system = QLocale::system();
    // With Chinese texts, a zh_TW system keeps its own locale, while a de_DE system gets
    // QLocale(Chinese).
    QLocale::setDefault(system.language() == spoken ? system : QLocale(spoken));
}

void PrepareSystemLocale(Language language)
{
    QByteArray effective;
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        // The variables are tried in the C library's order of precedence, where an empty one
        // counts as unset.
        if (effective = qgetenv(variable); !effective.isEmpty())
            break;
    }
    const QByteArray spoken = language == Language::Chinese ? "zh" : "en";
    // For English, en_GB.UTF-8 is left alone and de_DE.UTF-8 is overridden; LC_ALL is the one to
    // set because it outranks the other two.
    if (!effective.startsWith(spoken))
        qputenv("LC_ALL", language == Language::Chinese ? "zh_CN.UTF-8" : "en_US.UTF-8");
}

Language CurrentLanguage()
{
    return currentLanguage;
}
