#pragma once

#include <QString>

class CArchive;

/// The version of the archive forms that this program writes. Versions compare as text.
inline constexpr char CurrentFileVersion[] = "5.4";

/// The 125 bytes with which a project and every unit begin: the product's name in 20 bytes, the version in 5,
/// 99 zeros and a flag.
struct tagProductHead
{
    QString version = CurrentFileVersion;
    /// In a project: it has a password. In a unit file: the rest is enciphered.
    bool flag = false;

    /// Loading fails the archive when the product is another.
    void Serialize(CArchive& archive);

    /// Whether the number before the point is above ours, so that the forms are unknown to us.
    bool IsOfNewerGeneration() const;
};
