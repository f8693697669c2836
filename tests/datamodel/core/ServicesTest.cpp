/*
 * Checks the shared services around the project data: stored settings, events, message texts and
 * pages, searching, and marks drawn with a key colour. Settings, events and messages are reached
 * through static calls or one manager instance, so the order of calls within a test matters. The
 * listeners tagView and Messages write into a log, and its final content proves who was called, in
 * which order and where a round stopped.
 */
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/GDIItems.h"
#include "datamodel/core/units/ILFileData.h"
#include "tests/support/TestSupport.h"

#include <QPainter>

namespace {

TEST(Settings, FallBackToTheirDefaults)
{
    CConfigPersist::SetDefalutValue("port/baud", 19200);
    EXPECT_EQ(CConfigPersist::ReadNumber("port/baud"), 19200U);
    ASSERT_TRUE(CConfigPersist::WriteValue("port/baud", 9600));
    EXPECT_EQ(CConfigPersist::ReadNumber("port/baud"), 9600U);

    // A stored text that is no number still comes back as text, but ReadNumber then yields the
    // registered default 19200, not the earlier 9600.
    ASSERT_TRUE(CConfigPersist::WriteValue("port/baud", "fast, please"));
    EXPECT_EQ(CConfigPersist::ReadText("port/baud"), "fast, please");
    EXPECT_EQ(CConfigPersist::ReadNumber("port/baud"), 19200U);
    EXPECT_EQ(CConfigPersist::ReadText("port/baud", "deleted"), "deleted");
}

TEST(Settings, KeepSignsAndReadOnlyOneAsTrue)
{
    int number = 7;
    bool flag = true;
    // For a missing key an int keeps the caller's value, here 7, whereas a bool is overwritten
    // with false.
    EXPECT_FALSE(CConfigPersist::ReadValue("key", number));
    EXPECT_FALSE(CConfigPersist::ReadValue("key", flag));
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(flag);

    CConfigPersist::WriteValue("key", -20);
    EXPECT_TRUE(CConfigPersist::ReadValue("key", number));
    EXPECT_EQ(number, -20);
    // -20 is not zero and still reads as false; true is stored so that it reads back as the number
    // 1.
    EXPECT_FALSE(CConfigPersist::ReadFlag("key"));
    CConfigPersist::WriteValue("key", true);
    EXPECT_EQ(CConfigPersist::ReadNumber("key"), 1U);
}

struct tagView
{
    // Members are built in declaration order, so log, name and reaction exist before the slot
    // connects and events can arrive.
    tagView(QString& log, char name) : log(log), name(name) { slot.Connect(); }

    bool OnRHVEvent(const CRHVEvent& event)
    {
        log += name;
        // Calls a copy, because a reaction may destroy this view and the stored function with it
        // while it runs. No member may be touched after this call.
        return std::function(reaction)(event);
    }

    QString& log;
    char name;
    std::function<bool(const CRHVEvent&)> reaction = [](const CRHVEvent&) { return true; };
    CRHVEventSlotT<tagView> slot{this};
};

TEST(Events, ReachAllButTheSenderUntilOneSaysNo)
{
    QString log;
    tagView a(log, 'a'), b(log, 'b'), c(log, 'c');
    EXPECT_FALSE(a.slot.Connect());
    b.reaction = [](const CRHVEvent& event) { return event.Is<CRHVEventGVTChanged>(); };
    // The sender a is skipped, so b and c log "bc". The next event has no sender: a logs, then b
    // logs and answers false to the other type, so c is not reached.
    EXPECT_TRUE(CRHVEventManager::Instance().RaiseEvent(&a.slot, CRHVEventGVTChanged()));
    EXPECT_FALSE(CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventUpdateMonitBuffer(true)));
    EXPECT_EQ(log, "bcab");
}

TEST(Events, SurviveSlotsThatComeAndGoMeanwhile)
{
    QString log;
    tagView a(log, 'a');
    std::optional<tagView> b(std::in_place, log, 'b');
    std::optional<tagView> c(std::in_place, log, 'c');
    tagView d(log, 'd');
    // In the first round a swaps b for n, which joins too late to be called, and disconnects; c
    // destroys itself and d is still reached: "acd". The second round finds d, then n: "dn".
    a.reaction = [&](const CRHVEvent&) {
        b.emplace(log, 'n');
        return a.slot.DisConnect();
    };
    c->reaction = [&](const CRHVEvent&) {
        c.reset();
        return true;
    };
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventFloatPaneSaveData());
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventFloatPaneSaveData());
    EXPECT_EQ(log, "acddn");
}

TEST(MessageText, IsFilledByTypeAndDropsNoDetail)
{
    // Texts go to %s and numbers to %d whatever their order, and a placeholder without an argument
    // becomes empty. Inserted text is not scanned again, so its own "%s" stays. Spare texts are
    // appended in brackets, except repeats of one already used.
    const std::tuple<QString, MessageArguments, QString> cases[] = {
        {"%s exceeds %d", {"D9", 7}, "D9 exceeds 7"},
        {"%s exceeds %d", {7, "D9"}, "D9 exceeds 7"},
        {"[%s][%d]", {}, "[][]"},
        {"%s is wrong", {"%s %n", -1}, "%s %n is wrong"},
        {"100%% of %s, 5%", {"it"}, "100% of it, 5%"},
        {"%s failed", {"Write", "Write", "D1", "Write", "D2"}, "Write failed (D1; D2)"},
    };
    for (const auto& [format, arguments, text] : cases)
        EXPECT_EQ(FormatMessageText(format, arguments), text);
}

class Messages : public testing::Test, public IMessageSink
{
protected:
    Messages() { CErrorCenter::SetOutputWindow(this); }
    ~Messages() override { CErrorCenter::Destroy(); }

    void OnMessageFiled(const tagErrMsg& message) override { log << QString("line %1").arg(message.Key); }
    void ShowMessageBox(const tagErrMsg&) override { log << "box"; }
    void OnPageCleared(MessagePage page) override
    {
        log << "cleared";
        // Clearing from inside the notification must not notify again, or this would recurse; the
        // log expects a single "cleared".
        CErrorCenter::ClearMessage(page);
    }

    QStringList log;
};

TEST_F(Messages, AreFiledByPageOrShownInABox)
{
    // A given Text is not treated as a format, so its "%s" survives; only the message built from a
    // Code takes in the argument.
    EXPECT_TRUE(CErrorCenter::AddMessage({.Text = "Compiling 100%s", .Page = MessagePage::Compile}));
    EXPECT_TRUE(CErrorCenter::AddMessage({.Code = "EV113"}, "RET"));
    EXPECT_TRUE(CErrorCenter::AddMessage({.Code = "W2003", .Level = MessageLevel::MessageBox}, "Download"));
    EXPECT_FALSE(CErrorCenter::AddMessage({.Code = "nonsense"}));

    tagErrMsg message;
    ASSERT_TRUE(CErrorCenter::GetMessageA(0, MessagePage::Compile, message));
    EXPECT_EQ(message.Text, "Compiling 100%s");
    ASSERT_TRUE(CErrorCenter::GetMessageA(1, MessagePage::Compile, message));
    EXPECT_TRUE(message.Text.contains("RET"));
    EXPECT_FALSE(CErrorCenter::GetMessageA(0, MessagePage::Communication, message));

    CErrorCenter::ClearAllMessage();
    EXPECT_EQ(log, (QStringList{"line 0", "line 1", "box", "cleared"}));
    EXPECT_FALSE(CErrorCenter::GetMessageA(0, MessagePage::Compile, message));
}

TEST_F(Messages, LeadToTheLinesThatASearchFinds)
{
    CILFileData unit;
    unit.SetText("LD X10\r\nOUT\t\t Y0 //x1\r\n");
    ASSERT_TRUE(unit.FindInProg("Main", "X1", false, true));
    unit.SetDataCrypted(true);
    EXPECT_FALSE(unit.FindInProg("Main", "X1", false, true));

    EXPECT_THAT(CErrorCenter::GetMessages(MessagePage::Search),
                testing::ElementsAre(tagErrMsg{.Text = "Main, line 2: OUT Y0 //x1",
                                               .Page = MessagePage::Search,
                                               .UnitName = "Main",
                                               .Kind = PositionKind::Text,
                                               .Line = 1}));
}

TEST(Marks, AreDrawnWithoutTheirKeyColour)
{
    QImage mark(2, 1, QImage::Format_RGB32);
    mark.fill(Qt::magenta);
    mark.setPixelColor(1, 0, Qt::red);
    CGDIItems items;
    items.SetObject(GDIObject::Forced, CCISBitmap(mark, tagColor::FromRgb(255, 0, 255)));

    // The same image becomes the canvas. Filling it detaches it from shared pixels, so the stored
    // mark keeps its magenta and red.
    mark.fill(Qt::white);
    QPainter painter(&mark);
    items.GetObject(GDIObject::Forced).DrawTransparent(painter, {0, 0});
    EXPECT_EQ(mark.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(mark.pixelColor(1, 0), QColor(Qt::red));
}

} // namespace
