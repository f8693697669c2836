/*
 * Prepares the locale before QApplication exists and registers the features before InitInstance
 * gets the arguments, without the program's name.
 */
#include "app/Features.h"
#include "app/shell/RERadovevuzaApp.h"

#include "platform/Language.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PrepareSystemLocale(StoredLanguage());
    const QApplication process(argc, argv);
    CRERadovevuzaApp app;
    RegisterFeatures(app.Registry(), app.Services());
    app.InitInstance(QApplication::arguments().mid(1));
    return app.Exec();
}
