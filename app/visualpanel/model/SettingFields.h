#pragma once

#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/PanelValues.h"
#include "catalogue/records/DataType.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <QString>

#include <type_traits>

class CContainer;

/// The key of one setting in a panel document, and how it is kept there.
///
/// Each object kind lists its settings in a static `VisitFields(visit, self, others...)`, in the order of the
/// document, calling `visit(key, self.field, others.field...)` for each; each part of an object does the same with
/// the key it was visited under. Copies, loading and storing all walk that one list, so a setting is named once.
struct tagFieldKey
{
    /// The key; for a part, the scope that holds its keys, or nothing when they lie among the owner's.
    QString name;
    /// The words of an enumeration.
    NameTable names;
    /// An element tag, which may be stored with its type and read from an older key.
    bool element = false;
    QString olderName;
    bool olderWithoutType = false;
    /// Stored with this type behind the name, and then with the type cut off.
    DataType withType = DataType::None;
    bool stripType = false;
    /// Whether storing writes it: a setting that a switched-off one governs is left out.
    bool stored = true;
    /// Whether loading reads it.
    bool read = true;
    /// A document that has no such key sets the field to its empty value rather than leaving it.
    bool emptyWhenAbsent = false;
    /// Of a part holding labels: how many of them the document keeps.
    int count = 0;

    /// Stored only where `condition` holds.
    tagFieldKey When(bool condition) const
    {
        tagFieldKey key = *this;
        key.stored = stored && condition;
        return key;
    }
    /// Stored and read only where `condition` holds.
    tagFieldKey Only(bool condition) const
    {
        tagFieldKey key = When(condition);
        key.read = read && condition;
        return key;
    }
    tagFieldKey EmptyWhenAbsent() const
    {
        tagFieldKey key = *this;
        key.emptyWhenAbsent = true;
        return key;
    }
    tagFieldKey StrippedWithType(DataType type) const
    {
        tagFieldKey key = *this;
        key.withType = type;
        key.stripType = true;
        return key;
    }
};

inline tagFieldKey g_fKey(const char* name)
{
    return {.name = name};
}

inline tagFieldKey g_fNamedKey(const char* name, NameTable names)
{
    return {.name = name, .names = names};
}

inline tagFieldKey g_fElementKey(const char* name, const char* olderName, bool olderWithoutType)
{
    return {.name = name, .element = true, .olderName = olderName, .olderWithoutType = olderWithoutType};
}

/// A part with settings of its own, in the scope `scope` or among the owner's keys.
inline tagFieldKey g_fPartKey(const QString& scope = {}, int count = 0)
{
    return {.name = scope, .count = count};
}

/// A part lists its settings in `VisitFields(visit, key, self, others...)`.
template <typename Field>
concept SettingsPart = Field::HasSettingFields;

template <typename Enum>
concept SettingFlags = requires(Enum flags)
{
    flags.toInt();
};

void g_fStoreSetting(CXmlStorer& storer, const CContainer* container, const tagFieldKey& key, bool flag);
void g_fStoreSetting(CXmlStorer& storer, const CContainer* container, const tagFieldKey& key, const QString& text);
void g_fLoadSetting(const CXmlLoader& loader, const tagFieldKey& key, bool& flag);
void g_fLoadSetting(const CXmlLoader& loader, const tagFieldKey& key, QString& text);

template <typename Value>
void g_fStoreSetting(CXmlStorer& storer, const CContainer*, const tagFieldKey& key, const Value& value)
{
    if constexpr (std::is_enum_v<Value>)
        SaveNamedValue(storer, key.name, key.names, value);
    else if constexpr (SettingFlags<Value>)
        storer.SaveValue(key.name, static_cast<quint32>(value.toInt()));
    else
        storer.SaveValue(key.name, value);
}

template <typename Value>
void g_fLoadSetting(const CXmlLoader& loader, const tagFieldKey& key, Value& value)
{
    if constexpr (std::is_enum_v<Value>) {
        LoadNamedValue(loader, key.name, key.names, value);
    } else if constexpr (SettingFlags<Value>) {
        quint32 bits = static_cast<quint32>(value.toInt());
        if (loader.LoadValue(key.name, bits))
            value = Value::fromInt(static_cast<int>(bits));
    } else {
        loader.LoadValue(key.name, value);
    }
}

/// Gives `to` every setting of `from`, and nothing of what it holds at run time.
struct tagCopySettings
{
    template <typename Field>
    void operator()(const tagFieldKey& key, Field& to, const Field& from) const
    {
        if constexpr (SettingsPart<Field>)
            Field::VisitFields(*this, key, to, from);
        else
            to = from;
    }
};

/// Writes the settings that the document keeps.
struct tagStoreSettings
{
    CXmlStorer& storer;
    const CContainer* container;

    template <typename Field>
    void operator()(const tagFieldKey& key, const Field& field) const
    {
        if (!key.stored)
            return;
        if constexpr (SettingsPart<Field>) {
            if (key.name.isEmpty()) {
                Field::VisitFields(*this, key, field);
            } else if (const auto scope = storer.SaveScope(key.name)) {
                Field::VisitFields(*this, key, field);
            }
        } else {
            g_fStoreSetting(storer, container, key, field);
        }
    }
};

/// Reads the settings that the document holds; a missing key keeps its value. A part with an `OnSettingsLoaded()`
/// brings what it read into range there.
struct tagLoadSettings
{
    CXmlLoader& loader;

    template <typename Field>
    void operator()(const tagFieldKey& key, Field& field) const
    {
        if (!key.read)
            return;
        if constexpr (SettingsPart<Field>) {
            if (key.name.isEmpty()) {
                Field::VisitFields(*this, key, field);
            } else if (const auto scope = loader.LoadScope(key.name)) {
                Field::VisitFields(*this, key, field);
            }
            if constexpr (requires { field.OnSettingsLoaded(); })
                field.OnSettingsLoaded();
        } else {
            if (key.emptyWhenAbsent)
                field = Field{};
            g_fLoadSetting(loader, key, field);
        }
    }
};
