#include "app/editors/ladder/view/LDView.h"
#include "app/online/transfer/link/DlgProPortSetting.h"
#include "app/shell/help/AboutDlg.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "app/shell/settings/ProjectSetSheet.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "tests/journeys/Journey.h"

#include <QFileDialog>
#include <QScreen>
#include <QScrollBar>

namespace {

QWidget* FindVisible(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

/// Speaks the language from before the program starts until after it has ended.
template <Language Spoken>
struct tagSpeaking
{
    tagSpeaking()
    {
        StoreLanguage(Spoken);
        InstallTranslations(ProductName, Spoken);
    }
    ~tagSpeaking() { InstallTranslations(ProductName, Language::English); }
};

/// The windows that a new user meets first, each left as a screenshot named after the language and the screen.
template <Language Spoken>
class Tour : public tagSpeaking<Spoken>, public CJourney
{
protected:
    void Shoot(const QString& what)
    {
        Settle();
        QScreen& screen = *QGuiApplication::primaryScreen();
        const QString name = QString("tour-%1-%2-%3")
                                 .arg(Spoken == Language::Chinese ? "zh" : "en")
                                 .arg(screen.size().width())
                                 .arg(what);
        SaveScreenshot(screen.grabWindow(0).toImage(), name);
    }

    template <typename Dialog>
    void ShootDialog(const QString& what, std::function<void(Dialog&)> more = {})
    {
        Answer<Dialog>([this, what, more](Dialog& dialog) {
            QCoreApplication::processEvents();
            Shoot(what);
            if (more)
                more(dialog);
            // A dialog that is still at work keeps itself open.
            Await("the dialog to close", [&dialog] {
                dialog.reject();
                return !dialog.isVisible();
            });
        });
    }

    void OpenSettings()
    {
        CProjectTree& tree = app.Workspace().Tree();
        QTreeWidgetItem* item = tree.FindNode({NodeKind::SettingsPage, 0});
        ASSERT_TRUE(item);
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree.scrollToItem(item);
        tree.setCurrentItem(item);
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Return);
        Settle();
    }

    void Walk()
    {
        Choose("samplesMenu", "MotorStarter");
        OpenFromTree(UnitId::FirstMainProgram);
        auto& ladder = dynamic_cast<CLDView&>(ActiveView());
        Shoot("ladder");
        EXPECT_EQ(ladder.horizontalScrollBar()->value(), 0) << "the ladder starts at its left edge";
        EXPECT_EQ(ladder.horizontalScrollBar()->maximum(), 0) << "the ladder fits the window";
        Press("Ctrl+End");
        Shoot("ladder-end");

        OpenFromTree(UnitId::GlobalVariables);
        Shoot("global-variables");
        OpenTable();
        Shoot("monitor-table");

        Choose("samplesMenu", "TankLevel");
        OpenFromTree(UnitId::FirstMainProgram);
        Shoot("instruction-list");

        ShootDialog<QMessageBox>("short-message");
        Execute(Command::DownloadFile);
        ShootDialog<CAboutDlg>("about");
        Choose(Command::About);
        ShootDialog<CDlgProPortSetting>("communication");
        Choose(Command::CommunicationSettings);
        ShootDialog<CProjectSetSheet>("settings-1", [this](CProjectSetSheet& sheet) {
            for (int page = 1; page < 5; ++page) {
                sheet.SetActivePage(page);
                Shoot(QString("settings-%1").arg(page + 1));
            }
        });
        OpenSettings();
        ShootDialog<QFileDialog>("open");
        Press("Ctrl+O");

        ShootDialog<CProjectProperty>("new-project", [this](CProjectProperty& dialog) {
            QTest::keyClick(&dialog, Qt::Key_F1);
            Await("the help window", [] { return FindVisible("helpWindow") != nullptr; });
            Shoot("new-project-help");
        });
        Press("Ctrl+N");
    }
};

using English = Tour<Language::English>;
using Chinese = Tour<Language::Chinese>;

TEST_F(English, TheFirstWindowsOfANewUser)
{
    Walk();
}

TEST_F(Chinese, TheFirstWindowsOfANewUser)
{
    Walk();
}

} // namespace
