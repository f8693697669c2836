#include "app/shell/Startup.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/dialogs/FileDialogLocale.h"
#include "app/services/commands/CommandTable.h"
#include "app/shell/frame/Looks.h"
#include "catalogue/Almanac.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/SystemFunctions.h"
#include "platform/Language.h"
#include "platform/Program.h"

#include <QStandardPaths>

namespace {

void ChooseLanguage()
{
    InstallTranslations(ProductName, StoredLanguage());
    // English, when the stored language could not be loaded.
    StoreLanguage(CurrentLanguage());
    CFileDialogLocale::Install();
}

void RegisterStartDefaults()
{
    const std::vector<tagModuleLib> series = g_SupportedModuleQuery();
    CConfigPersist::SetDefalutValue(Setting::DefaultModel, series.empty() ? QString() : series.front().Name);
    CConfigPersist::SetDefalutValue(Setting::ProjectsFolder,
                                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

/// Whether the argument is one of the switches, written with "-" or "/" in any case.
bool IsSwitch(const QString& argument, const QStringList& names)
{
    return (argument.startsWith('-') || argument.startsWith('/')) &&
           names.contains(argument.sliced(1), Qt::CaseInsensitive);
}

} // namespace

CStartup::CStartup()
{
    InitQLResourceDLL();
    ChooseLanguage();
    // Before the look: the charts' default colours come from the palette, and must suit their white ground.
    RegisterSettingDefaults();
    RegisterStartDefaults();
    ApplyLook(StoredLook());
    QApplication::setWindowIcon(NamedIcon("application"));
    CCommInterface::Initialize();
}

CStartup::~CStartup()
{
    CCommInterface::UnInitialize();
    CErrorCenter::Destroy();
}

tagCommandLine tagCommandLine::Parse(const QStringList& arguments)
{
    tagCommandLine line;
    bool opens = true;
    for (const QString& argument : arguments) {
        if (IsSwitch(argument, {"embedding", "automation"}))
            line.showSplash = false;
        else if (IsSwitch(argument, {"p", "pt", "dde", "register", "regserver", "unregister", "unregserver"}))
            opens = false;
        else if (!argument.startsWith('-') && line.project.isEmpty())
            line.project = argument;
    }
    if (!opens)
        line.project.clear();
    return line;
}
