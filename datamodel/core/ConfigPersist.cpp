/*
 * Stores settings through QSettings under keys that begin with the program version, and keeps
 * registered defaults in memory. Read tries the stored value first and then the default of the
 * same type. Flags and signed numbers travel as quint32, so only that type and QString need a
 * conversion and a table of defaults. Defaults are lost when the process ends and must be
 * registered before the first read that needs them.
 */
#include "datamodel/core/ConfigPersist.h"

#include "platform/Program.h"

#include <QSettings>

namespace {

template <typename T>
QHash<QString, T>& Defaults()
{
    // There is one table for each T, so a default registered as a number is not found when the key
    // is read as text.
    static QHash<QString, T> defaults;
    return defaults;
}

QString StoredKey(const QString& key)
{
    return ProgramVersionText() + '/' + key;
}

bool Convert(const QVariant& stored, quint32& value)
{
    bool isNumber = false;
    // Going through text accepts a number whether the settings return it as a number or as a
    // string. On failure the caller's value stays as it was.
    const quint32 number = stored.toString().toUInt(&isNumber);
    if (isNumber)
        value = number;
    return isNumber;
}

bool Convert(const QVariant& stored, QString& value)
{
    if (stored.typeId() != QMetaType::QString)
        return false;
    value = stored.toString();
    return true;
}

template <typename T>
bool Read(const QString& key, T& value)
{
    QSettings settings(CompanyName, ProductName);
    if (const QVariant stored = settings.value(StoredKey(key)); stored.isValid()) {
        if (Convert(stored, value))
            return true;
        settings.remove(StoredKey(key));
    }
    const auto registered = Defaults<T>().constFind(key);
    if (registered == Defaults<T>().cend())
        return false;
    value = *registered;
    return true;
}

bool Write(const QString& key, const QVariant& value)
{
    QSettings settings(CompanyName, ProductName);
    settings.setValue(StoredKey(key), value);
    // Writes out now, so that the status below covers this value.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

bool CConfigPersist::ReadValue(const QString& key, quint32& value)
{
    return Read(key, value);
}

bool CConfigPersist::ReadValue(const QString& key, int& value)
{
    // The casts keep every bit: -1 is stored as 4294967295 and comes back as -1. A key that is not
    // found leaves the value unchanged.
    auto number = static_cast<quint32>(value);
    const bool found = Read(key, number);
    value = static_cast<int>(number);
    return found;
}

bool CConfigPersist::ReadValue(const QString& key, bool& value)
{
    quint32 number = 0;
    const bool found = Read(key, number);
    // Any number other than 1 reads as false.
    value = number == 1;
    return found;
}

bool CConfigPersist::ReadValue(const QString& key, QString& value)
{
    return Read(key, value);
}

quint32 CConfigPersist::ReadNumber(const QString& key, quint32 fallback)
{
    // The fallback survives only if Read finds nothing, so a registered default takes precedence
    // over it.
    Read(key, fallback);
    return fallback;
}

bool CConfigPersist::ReadFlag(const QString& key)
{
    return ReadNumber(key) == 1;
}

QString CConfigPersist::ReadText(const QString& key, const QString& fallback)
{
    QString text = fallback;
    Read(key, text);
    return text;
}

bool CConfigPersist::WriteValue(const QString& key, quint32 value)
{
    return Write(key, value);
}

bool CConfigPersist::WriteValue(const QString& key, const QString& value)
{
    return Write(key, value);
}

void CConfigPersist::SetDefalutValue(const QString& key, quint32 value)
{
    Defaults<quint32>().insert(key, value);
}

void CConfigPersist::SetDefalutValue(const QString& key, const QString& value)
{
    Defaults<QString>().insert(key, value);
}
