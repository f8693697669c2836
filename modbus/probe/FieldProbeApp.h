#pragma once

#include "platform/Language.h"
#include "platform/Program.h"

#include <QApplication>

/// The address calculator's process. It speaks the language chosen in the main program.
class CFieldProbeApp : public QApplication
{
public:
    static constexpr char Name[] = "FieldProbe";

    CFieldProbeApp(int& argc, char* argv[]) : QApplication(argc, argv)
    {
        setOrganizationName(CompanyName);
        setApplicationName(Name);
        InstallTranslations(Name, StoredLanguage());
    }
};
