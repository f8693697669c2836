#pragma once

#include <QString>

/// The user's settings for this version of the suite. A key that is not stored reads as its registered default; a
/// stored value of the wrong type is deleted and does the same. Flags are the numbers 0 and 1.
class CConfigPersist
{
public:
    CConfigPersist() = delete;

    /// False when the key has neither a value nor a default. A number or text is then untouched, a flag false.
    static bool ReadValue(const QString& key, quint32& value);
    static bool ReadValue(const QString& key, int& value);
    static bool ReadValue(const QString& key, bool& value);
    static bool ReadValue(const QString& key, QString& value);

    static quint32 ReadNumber(const QString& key, quint32 fallback = 0);
    static bool ReadFlag(const QString& key);
    static QString ReadText(const QString& key, const QString& fallback = {});

    /// False when the settings cannot be written.
    static bool WriteValue(const QString& key, quint32 value);
    static bool WriteValue(const QString& key, int value) { return WriteValue(key, static_cast<quint32>(value)); }
    static bool WriteValue(const QString& key, bool value) { return WriteValue(key, value ? 1U : 0U); }
    static bool WriteValue(const QString& key, const QString& value);
    static bool WriteValue(const QString& key, const char* value) { return WriteValue(key, QString(value)); }

    static void SetDefalutValue(const QString& key, quint32 value);
    static void SetDefalutValue(const QString& key, int value) { SetDefalutValue(key, static_cast<quint32>(value)); }
    static void SetDefalutValue(const QString& key, bool value) { SetDefalutValue(key, value ? 1U : 0U); }
    static void SetDefalutValue(const QString& key, const QString& value);
    static void SetDefalutValue(const QString& key, const char* value) { SetDefalutValue(key, QString(value)); }
};
