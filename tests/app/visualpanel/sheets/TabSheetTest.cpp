/*
 * Works a modal tab sheet through clicks, keys, the wheel and its buttons, and checks when a page
 * may be left and in which order pages are checked and applied. The number pages write to numbers
 * and a log held by the fixture, so a test can compare the exact sequence of calls. A modal test
 * hands its steps to Run, which queues them with the dialog script before exec blocks. Messages
 * are expected ahead of the input that raises them. The last tests cover the common pages an
 * object gets and take screenshots in two languages.
 */
#include "app/visualpanel/sheets/TabSheet.h"

#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

/// A page over one number that refuses anything below 10, and logs what it is asked.
class CNumberPage : public CDlgTabPage
{
public:
    // The number and the log are kept by reference, so whatever the page applies or logs shows at
    // once in the fixture.
    CNumberPage(CDlgTabSheet& sheet, const QString& caption, int& value, QStringList& log)
        : CDlgTabPage(sheet, caption), m_value(value), m_log(log), m_edit(new QLineEdit(QString::number(value)))
    {
        m_edit->setObjectName(caption);
        auto* form = new QFormLayout(this);
        form->addRow(tr("Value:"), m_edit);
    }

    bool Validate(bool checkOnly) override
    {
        // Logged before the text is judged, so a refused call leaves its entry too.
        m_log << QString("%1 %2").arg(checkOnly ? "check" : "apply", windowTitle());
        bool ok = false;
        const int value = m_edit->text().toInt(&ok);
        // Text that is no number fails here as well: "3" and "abc" are both refused, and 10 is the
        // smallest number that passes.
        if (!ok || value < 10)
            return Refuse(*m_edit, QString("%1 is too small").arg(m_edit->text()));
        // A check leaves the number alone, which lets the sheet ask every page before any of them
        // writes.
        if (!checkOnly)
            m_value = value;
        return true;
    }

    void OnSiblingChanged(int code, int value) override
    {
        m_log << QString("%1 heard %2 %3").arg(windowTitle()).arg(code).arg(value);
    }

    void Enter(const QString& text) { m_edit->setText(text); }

private:
    int& m_value;
    QStringList& m_log;
    QLineEdit* m_edit;
};

struct TabSheet : testing::Test
{
    /// A sheet of three number pages, A, B and C.
    void Build(int pages = 3)
    {
        // The captions count up from 'A', and each page works on the entry of `values` with its
        // own index, so `pages` must not exceed three.
        for (int index = 0; index < pages; ++index) {
            const QString caption(QChar('A' + index));
            auto page = std::make_unique<CNumberPage>(sheet, caption, values[index], log);
            // The raw pointer is taken before the move, because the sheet owns the page
            // afterwards.
            this->pages.push_back(page.get());
            sheet.AddPage(std::move(page));
        }
    }

    /// Runs the sheet modally; `drive` works it and closes it.
    int Run(const std::function<void()>& drive)
    {
        // Queued first, since exec returns only once the sheet has closed.
        dialogs.Expect<CDlgTabSheet>([this, drive](CDlgTabSheet&) {
            ShowAndActivate(sheet);
            drive();
            // Steps that leave the sheet open end in a cancel, or exec would never return. After
            // an accepted OK the sheet is hidden already, and its result stands.
            if (sheet.isVisible())
                sheet.reject();
        });
        return sheet.exec();
    }

    QTabBar& Bar() { return *Child<QTabWidget>(sheet, "pages").tabBar(); }
    void ClickTab(int index) { QTest::mouseClick(&Bar(), Qt::LeftButton, {}, Bar().tabRect(index).center()); }

    CDlgTabSheet sheet{nullptr};
    // All start at 10 or more, so each page is valid until a test enters something smaller.
    int values[3] = {10, 20, 30};
    std::vector<CNumberPage*> pages;
    QStringList log;
    CDialogScript dialogs;
};

// Every refused way off the page has its own message, expected just before the input, so a way
// that fails to ask leaves the script unfinished.
TEST_F(TabSheet, RefusesEveryWayOffAnInvalidPage)
{
    Build();
    Run([&] {
        pages[0]->Enter("3");
        dialogs.ExpectMessage("3 is too small");
        ClickTab(1);
        dialogs.ExpectMessage("3 is too small");
        QTest::keyClick(&Bar(), Qt::Key_Right);
        dialogs.ExpectMessage("3 is too small");
        QTest::keyClick(&sheet, Qt::Key_Tab, Qt::ControlModifier);
        // One notch down can move a plain tab bar to the next tab. No message is scripted for it,
        // so the sheet has to stay on page 0 without asking.
        QWheelEvent wheel(Bar().rect().center(), Bar().mapToGlobal(Bar().rect().center()), {}, {0, -120}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Bar(), &wheel);
        EXPECT_EQ(sheet.GetCurrentPage(), 0);
        EXPECT_TRUE(dialogs.Finished());

        // 12 passes the check, so the same kind of click now gets through. Leaving only checks:
        // the 12 is still unwritten when Run cancels the sheet, and values[0] stays 10.
        pages[0]->Enter("12");
        ClickTab(2);
        EXPECT_EQ(sheet.GetCurrentPage(), 2);
    });
    EXPECT_EQ(values[0], 10) << "Cancel writes nothing";
}

TEST_F(TabSheet, ARefusalShowsAsAnErrorUnderTheSheetsTitle)
{
    Build();
    sheet.setWindowTitle("Lamp");
    Run([&] {
        pages[0]->Enter("3");
        // The box itself is expected here, in place of ExpectMessage, so that its title, icon and
        // buttons can be read.
        dialogs.Expect<QMessageBox>([](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains("3 is too small"));
            EXPECT_EQ(box.windowTitle(), "Lamp");
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            // Closes the box, so that the click on the tab can return.
            box.accept();
        });
        ClickTab(1);
        EXPECT_TRUE(dialogs.Finished());
    });
}

TEST_F(TabSheet, MnemonicsAndMirroredArrowsAlsoAskThePageFirst)
{
    Build();
    // The ampersand gives the tab the mnemonic Alt+B; the captions from Build have none.
    Bar().setTabText(1, "&Beta");
    Run([&] {
        pages[0]->Enter("3");
        dialogs.ExpectMessage("3 is too small");
        QTest::keyClick(&sheet, Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(sheet.GetCurrentPage(), 0) << "the caption's mnemonic is refused too";
        // Home and End have no message scripted: they must neither move off the invalid page nor
        // ask it.
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(&Bar(), key);
        EXPECT_EQ(sheet.GetCurrentPage(), 0);
        EXPECT_TRUE(dialogs.Finished());

        pages[0]->Enter("11");
        QTest::keyClick(&sheet, Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(sheet.GetCurrentPage(), 1);

        // Page 1 is current here. With the tabs mirrored, Left goes on to page 2 and Right comes
        // back to page 1.
        sheet.setLayoutDirection(Qt::RightToLeft);
        QTest::keyClick(&Bar(), Qt::Key_Left);
        EXPECT_EQ(sheet.GetCurrentPage(), 2) << "left is onwards when the tabs run from the right";
        QTest::keyClick(&Bar(), Qt::Key_Right);
        EXPECT_EQ(sheet.GetCurrentPage(), 1);
    });
}

TEST_F(TabSheet, CtrlTabWrapsAroundBothWays)
{
    Build();
    Run([&] {
        // Qt reports Shift+Tab as Key_Backtab, so this is Ctrl+Shift+Tab: from page 0 it wraps to
        // page 2.
        QTest::keyClick(&sheet, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(sheet.GetCurrentPage(), 2);
        QTest::keyClick(&sheet, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetCurrentPage(), 0);
        QTest::keyClick(&sheet, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetCurrentPage(), 1);
    });
    // Only the page being left is asked: A on the way to C, C on the way back to A, then A on the
    // way to B. Nothing is applied, as Run cancels at the end.
    EXPECT_EQ(log, QStringList({"check A", "check C", "check A"}));
}

TEST_F(TabSheet, OkChecksEveryPageBeforeApplyingTheLastFirst)
{
    Build();
    // The fault sits on the last page, so the first OK has to get past A and B to find it.
    pages[2]->Enter("5");
    // Takes the result of the whole run: the first OK is refused and keeps the sheet open, the
    // second one closes it.
    const int refused = Run([&] {
        dialogs.ExpectMessage("5 is too small");
        Click(Child<QWidget>(sheet, "ok"));
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.GetCurrentPage(), 2) << "the page at fault is shown";
        EXPECT_EQ(log, QStringList({"check A", "check B", "check C"}));
        // Emptied so that the log compared after the run holds the second OK alone.
        log.clear();
        pages[0]->Enter("11");
        pages[1]->Enter("22");
        pages[2]->Enter("33");
        Click(Child<QWidget>(sheet, "ok"));
    });
    EXPECT_EQ(refused, QDialog::Accepted);
    // No page applies until all three have passed. Then the last page goes first and the others
    // follow in their order.
    EXPECT_EQ(log, QStringList({"check A", "check B", "check C", "apply C", "apply A", "apply B"}));
    EXPECT_EQ(values[0], 11);
    EXPECT_EQ(values[1], 22);
    EXPECT_EQ(values[2], 33);
}

TEST_F(TabSheet, NotifiesEveryOtherPageInOrder)
{
    Build();
    // The page given as the sender is left out, so B hears nothing of its own change. The sheet
    // need not be shown for this.
    sheet.NotifyPages(pages[1], 2, 7);
    EXPECT_EQ(log, QStringList({"A heard 2 7", "C heard 2 7"}));
}

TEST(CommonPages, FollowTheObjectsFlagsAndReferences)
{
    CFakeContainer container;
    CVisualPanelCtx panel(&container);
    // The container and the panel refer to each other, and the link is made before any object is
    // created.
    container.settings = &panel;
    std::unique_ptr<CControl> lamp = panel.CreateObject(ObjectType::BitLamp, 1);
    std::unique_ptr<CControl> move = panel.CreateObject(ObjectType::Translate, 2);
    // AddObject takes the owning pointers by reference and may empty them, so the test keeps plain
    // references from before.
    CControl& lampRef = *lamp;
    auto& translate = static_cast<CTranslate&>(*move);
    ASSERT_TRUE(panel.AddObject(lamp));
    ASSERT_TRUE(panel.AddObject(move));

    using Page = CDlgTabSheet::CommonPage;
    EXPECT_EQ(CDlgTabSheet::CommonPagesFor(lampRef), (std::vector{Page::Security, Page::Profile}));
    // 1 is the lamp's ID. Being the target of another object is what adds the Relevance page,
    // between the two that were there.
    translate.TargetObjectID = 1;
    EXPECT_EQ(CDlgTabSheet::CommonPagesFor(lampRef), (std::vector{Page::Security, Page::Relevance, Page::Profile}));
}

class SheetLooks : public TabSheet, public testing::WithParamInterface<Language>
{
public:
    SheetLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    // Puts English back, so that the language does not leak into later tests.
    ~SheetLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(SheetLooks, ShowsTabsAndButtons)
{
    Build();
    sheet.setWindowTitle("Sheet");
    // The steps leave the sheet open, and Run closes it.
    Run([&] { SaveScreenshot(sheet, GetParam() == Language::Chinese ? "tab_sheet_zh" : "tab_sheet_en"); });
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SheetLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
