#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct tagRegisterRow
{
    QString name;
    quint16 value = 0;
    /// The display base's name, in the language of the program that wrote it.
    QString base;
    QString comment;

    bool operator==(const tagRegisterRow&) const = default;
};

using RegisterRows = std::vector<tagRegisterRow>;

/// The bytes of a .zuz file.
QByteArray StoreRegisterFile(const RegisterRows& rows);

/// Nothing for bytes that are cut off or of another kind, or that name anything but D registers.
std::optional<RegisterRows> LoadRegisterFile(const QByteArray& bytes);
