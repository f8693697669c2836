/*
 * Works the sheet for finding and replacing through its fields and buttons and collects the
 * requests it sends, without an editor to answer them. Open creates the sheet at the first call
 * and afterwards only shows a page of it, so texts and search state carry over between calls until
 * the sheet is destroyed. Field and Press look only at the page in front.
 */
#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"
#include "tests/app/editors/text/tables/TableTest.h"

#include <QCheckBox>
#include <QScreen>
#include <QTabWidget>

namespace {

class FindSheet : public CTableTest
{
protected:
    void Open(FindPage page)
    {
        if (!sheet) {
            // The signal is connected once, right after creation; connecting at every Open would
            // record each request several times.
            sheet.reset(shell.registry.findSheet(nullptr));
            QObject::connect(sheet.get(), &CFindSheet::findRequested,
                             [this](const tagFindRequest& request) { requests.push_back(request); });
        }
        sheet->ShowPage(page);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    }

    // Both pages have fields and buttons of the same names, so the lookup has to start from the
    // current page.
    QWidget& Page() { return *Child<QTabWidget>(*sheet, "pages").currentWidget(); }
    QLineEdit& Field(const char* name) { return Child<QLineEdit>(Page(), name); }
    void Press(const char* name) { Click(Child<QWidget>(Page(), name)); }

    // Outlives the sheet, whose requests it collects.
    std::vector<tagFindRequest> requests;
    std::unique_ptr<CFindSheet> sheet;
};

TEST_F(FindSheet, SendsTheOptionsAndStartsAnewOnlyAfterItWasHidden)
{
    Open(FindPage::Find);
    // One letter more than the field takes: 33 are typed and 32 arrive in the request.
    TypeOver(Field("findWhat"), QString(33, 'A'));
    Press("matchCase");
    SaveScreenshot(*sheet, "find-sheet");
    QTest::keyClick(&Field("findWhat"), Qt::Key_Return);
    Press("findUp");
    // Closing ends the search. The next request is new again and goes down, although the last one
    // went up.
    Press("close");
    Open(FindPage::Find);
    QTest::keyClick(&Field("findWhat"), Qt::Key_F3);

    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].findWhat, QString(32, 'A'));
    EXPECT_TRUE(requests[0].matchCase && !requests[0].wholeWord);
    EXPECT_TRUE(requests[0].searchDown && requests[0].newSearch);
    EXPECT_TRUE(!requests[1].searchDown && !requests[1].newSearch);
    EXPECT_TRUE(requests[2].searchDown && requests[2].newSearch);
}

TEST_F(FindSheet, ReplacesUpwardsAndRefusesWhatWouldChangeNothing)
{
    Open(FindPage::Find);
    dialogs.ExpectMessage("text to find");
    Press("findDown");
    TypeOver(Field("findWhat"), "X0");
    Open(FindPage::Replace);
    // The text typed on one page is there on the other.
    EXPECT_EQ(Field("findWhat").text(), "X0");
    dialogs.ExpectMessage("in its place");
    Press("replace");
    TypeOver(Field("replaceWith"), "X0");
    dialogs.ExpectMessage("the same");
    Press("replaceAll");
    EXPECT_TRUE(requests.empty());

    TypeOver(Field("replaceWith"), "X1");
    SaveScreenshot(*sheet, "replace-sheet");
    for (const char* button : {"replaceAll", "replace", "findUp"})
        Press(button);
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].action, FindAction::ReplaceAll);
    EXPECT_EQ(requests[1].action, FindAction::Replace);
    EXPECT_EQ(requests[1].replaceWith, "X1");
    // ReplaceAll does not count as the start of a search, so the Replace after it is new and only
    // the search after that continues.
    EXPECT_TRUE(requests[1].newSearch && !requests[2].newSearch);
    EXPECT_TRUE(std::ranges::none_of(requests, &tagFindRequest::searchDown));

    sheet->EnableReplace(false);
    // Changes the page there and back, so the replace buttons have to stay without effect when the
    // page is shown again.
    Open(FindPage::Find);
    Open(FindPage::Replace);
    Press("replace");
    Press("replaceAll");
    EXPECT_EQ(requests.size(), 3U);
}

TEST_F(FindSheet, ComesBackOnTheScreenWithItsTextsButNotItsOptions)
{
    Open(FindPage::Replace);
    TypeOver(Field("findWhat"), "M1");
    TypeOver(Field("replaceWith"), "M2");
    Press("wholeWord");
    Press("replace");
    // Read while the sheet exists, because destroying it is what stores the position and the
    // options.
    const int left = sheet->x();
    sheet.reset();
    EXPECT_TRUE(CConfigPersist::ReadFlag("bWholeWord"));
    EXPECT_EQ(CConfigPersist::ReadNumber(Setting::FindDialogX), quint32(left));

    // Far to the right of ordinary screens, so the stored place has to be corrected for the sheet
    // to be seen.
    CConfigPersist::WriteValue(Setting::FindDialogX, 30000);
    Open(FindPage::Replace);
    EXPECT_EQ(Field("findWhat").text(), "M1");
    EXPECT_EQ(Field("replaceWith").text(), "M2");
    // The flag was stored as set, yet a new sheet starts with the option off.
    EXPECT_FALSE(Child<QCheckBox>(Page(), "wholeWord").isChecked());
    EXPECT_TRUE(sheet->screen()->geometry().contains(sheet->geometry().center()));
}

} // namespace
