#include "platform/Language.h"
#include "platform/Program.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InstallTranslations(ProductName, StoredLanguage());

    QMainWindow window;
    window.setWindowTitle(ProductName);
    window.statusBar()->showMessage(QCoreApplication::translate("main", "Ready"));
    window.resize(1024, 640);
    window.show();
    return QApplication::exec();
}
