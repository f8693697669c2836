#pragma once

#include <QString>
#include <QVersionNumber>

/// Both programs keep their settings under these names.
inline constexpr char CompanyName[] = "VIDAV Electronics";
inline constexpr char ProductName[] = "RERadovevuza";

QVersionNumber ProgramVersion();

/// As in "V1.00.0"; also names the group that holds this version's settings.
QString ProgramVersionText();

/// The folder of the running program. The descriptions, the samples and the other programs lie in it.
QString ProgramFolder();
