/*
 * Drives the address calculator's dialog as a user would, by typing, clicking and pressing keys in
 * widgets found by name, and reads the answers from its labels. The fixture gives each of its
 * tests a fresh dialog, so a test starts from the default choices and builds up its own state step
 * by step. In the results "?" stands for input without an address or element, and an empty text
 * for empty input. The help test builds its own dialogs, one after each change of language.
 */
#include "modbus/probe/FieldProbeApp.h"
#include "modbus/probe/FieldProbeDlg.h"

#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

namespace {

class FieldProbe : public testing::Test
{
protected:
    // Qt reports a child of a hidden window as invisible whatever its own state, so the checks
    // with isVisible need the dialog on screen.
    FieldProbe() { ShowAndActivate(m_dialog); }

    QLineEdit& Edit(const char* name) { return Child<QLineEdit>(m_dialog, name); }
    QString Result(const char* name) { return Child<QLabel>(m_dialog, name).text(); }
    // In a box that is not editable, setCurrentText ignores a text that is not in the list, so the
    // label must match to the letter.
    void Choose(const char* name, const char* label) { Child<QComboBox>(m_dialog, name).setCurrentText(label); }

    CFieldProbeDlg m_dialog;
};

} // namespace

TEST_F(FieldProbe, TypeAndStepAnOctalInput)
{
    // Octal 17 is 8 + 7 = 15, 18 has a digit that octal lacks, and 777 is 511, the last input;
    // 1000 would be 512.
    for (const auto& [typed, address] :
         {std::pair{"17", "15"}, {"18", "?"}, {" ", ""}, {"1000", "?"}, {"777", "511"}}) {
        TypeOver(Edit("bitNumber"), typed);
        EXPECT_EQ(Result("bitAddress"), address) << typed;
    }
    // The step up from the last input, 777, wraps around to 0.
    Click(Child<QWidget>(m_dialog, "bitNumberUp"));
    EXPECT_EQ(Edit("bitNumber").text(), "0");
    TypeOver(Edit("bitNumber"), "7");
    QTest::keyClick(&Edit("bitNumber"), Qt::Key_Up);
    EXPECT_EQ(Edit("bitNumber").text(), "10");
    // The text 10 stays but is now read as decimal: 4096 + 10 = 4106, where octal would have given
    // 4104.
    Choose("bitKind", "M(0~4095)");
    EXPECT_EQ(Result("bitAddress"), "4106");
}

TEST_F(FieldProbe, FindAModuleRegisterAndACounter)
{
    EXPECT_FALSE(Edit("wordRegister").isVisible());
    Choose("wordKind", "Un.b(0.0~7.199)");
    TypeOver(Edit("wordNumber"), "3");
    // Registers end at 199. Module 3, register 15 is 40000 + 3 * 200 + 15 = 40615.
    for (const auto& [typed, address] : {std::pair{"200", "?"}, {"", ""}, {"15", "40615"}}) {
        TypeOver(Edit("wordRegister"), typed);
        EXPECT_EQ(Result("wordAddress"), address) << typed;
    }

    // As a bit this address has no element. As a word it is the second half of C201, since a long
    // counter fills two words: C200 starts at 34560, C201 at 34562.
    TypeOver(Edit("address"), "34563");
    EXPECT_EQ(Result("elementName"), "?");
    Click(Child<QWidget>(m_dialog, "addressIsWord"));
    EXPECT_EQ(Result("elementName"), "C201");
    SaveScreenshot(m_dialog, "fieldprobe");
    TypeOver(Edit("address"), "70000");
    EXPECT_EQ(Result("elementName"), "?");
}

TEST_F(FieldProbe, StepIntoTheRangeOfTheLongCounters)
{
    // The number left from the default kind is outside 200 to 511. The first Up enters the range
    // at 200, Down stays there, and the next Up moves on by two words.
    Choose("wordKind", "C-DWORD(200~511)");
    EXPECT_EQ(Result("wordAddress"), "?");
    for (const auto& [key, address] :
         {std::pair{Qt::Key_Up, "34560"}, {Qt::Key_Down, "34560"}, {Qt::Key_Up, "34562"}}) {
        QTest::keyClick(&Edit("wordNumber"), key);
        EXPECT_EQ(Result("wordAddress"), address);
    }
}

TEST_F(FieldProbe, EscapeClosesItButEnterDoesNot)
{
    QTest::keyClick(&Edit("address"), Qt::Key_Return);
    EXPECT_TRUE(m_dialog.isVisible());
    QTest::keyClick(&Edit("address"), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST(FieldProbeHelp, EveryTopicHasItsOwnPageInBothLanguages)
{
    // A set keeps equal texts once, so a page left untranslated, or shown for two topics, would
    // lower the count.
    QSet<QString> pages;
    for (const Language language : {Language::Chinese, Language::English}) {
        InstallTranslations(CFieldProbeApp::Name, language);
        CFieldProbeDlg dialog;
        auto& topics = Child<QComboBox>(dialog, "helpTopic");
        for (int index = 0; index < topics.count(); ++index) {
            topics.setCurrentIndex(index);
            pages << Child<QTextBrowser>(dialog, "helpPage").toPlainText();
        }
        if (language == Language::Chinese)
            SaveScreenshot(dialog, "fieldprobe-chinese");
    }
    EXPECT_EQ(pages.size(), 16);
    EXPECT_FALSE(pages.contains(""));

    // Without its Chinese translation the program speaks English, on its help pages too.
    const QString english = Child<QTextBrowser>(CFieldProbeDlg(), "helpPage").toPlainText();
    // The loop ended with English, so the page just read is the English one to compare with.
    InstallTranslations("FieldProbeWithoutChinese", Language::Chinese);
    CFieldProbeDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "FieldProbe - Modbus Address Calculator");
    EXPECT_EQ(Child<QTextBrowser>(dialog, "helpPage").toPlainText(), english);
}
