#pragma once

#include <QString>

enum class Language { Chinese, English };

/// The `Language` setting, which both programs and all versions share. Chinese when it is missing or empty;
/// English when it names a language that we do not have.
Language StoredLanguage();
void StoreLanguage(Language language);

/// The setting as it is stored, "LanguageCHS.dll" when it is missing or empty.
QString ReadLanguageLibraryName();
void WriteLanguageLibraryName(const QString& name);

/// The setting's value: "LanguageCHS.dll" or "LanguageENG.dll".
QString LanguageSettingValue(Language language);

/// Makes tr() speak the language, with the translation compiled into `program`. A text without a translation
/// stays English, and so does everything when the program has no such translation.
void InstallTranslations(const QString& program, Language language);

/// Before the application is made: Qt's own dialogs write dates and sizes as the system's locale does, which they
/// read from the environment as the program starts, so a system that speaks another language is told this one.
void PrepareSystemLocale(Language language);

/// The language that the program speaks now; English until InstallTranslations.
Language CurrentLanguage();
