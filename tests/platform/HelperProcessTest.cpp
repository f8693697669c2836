#include "platform/HelperProcess.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// cat answers each request with itself, length and all; tail answers nothing before its input ends.
TEST(HelperProcess, AnswersInTurnAndIsStartedAgainAfterItFailed)
{
    CHelperProcess echo("/bin/cat", qint64{256} << 20);
    EXPECT_FALSE(echo.IsRunning()) << "started on the first request";
    EXPECT_EQ(echo.Ask("first", 5s), "first");
    const QByteArray large(100'000, 'x');
    EXPECT_EQ(echo.Ask(large, 5s), large) << "more than a pipe holds at once";
    // cat answers while it reads, and then waits for its answer to be read: a deadlock that the deadline ends.
    EXPECT_FALSE(echo.Ask(QByteArray(3'000'000, 'x'), 300ms));
    EXPECT_EQ(echo.Ask("again", 5s), "again");
    EXPECT_EQ(echo.Ask("", 5s), "");
    EXPECT_TRUE(echo.IsRunning());

    CHelperProcess silent("/usr/bin/tail", 0);
    EXPECT_FALSE(silent.Ask("anyone?", 300ms)) << "nothing by the deadline";
    EXPECT_FALSE(silent.IsRunning()) << "and ended";

    CHelperProcess ended("/bin/true", 0);
    EXPECT_FALSE(ended.Ask("anyone?", 5s));
    CHelperProcess missing("/no/such/program", 0);
    EXPECT_FALSE(missing.Ask("anyone?", 5s));
    EXPECT_FALSE(missing.IsRunning());

    // yes writes a length that no answer has.
    CHelperProcess babbling("/usr/bin/yes", 0);
    EXPECT_FALSE(babbling.Ask("anyone?", 5s));
}

TEST(HelperProcess, TellsWhetherTheRunningHelperHasAnsweredAndEndsOnRequest)
{
    CHelperProcess echo("/bin/cat", qint64{256} << 20);
    EXPECT_FALSE(echo.HasAnswered());
    EXPECT_EQ(echo.Ask("first", 5s), "first");
    EXPECT_TRUE(echo.HasAnswered());
    echo.End();
    EXPECT_FALSE(echo.IsRunning());
    EXPECT_FALSE(echo.HasAnswered()) << "the next request starts a fresh helper";
    EXPECT_EQ(echo.Ask("again", 5s), "again");
    EXPECT_FALSE(echo.Ask(QByteArray(3'000'000, 'x'), 300ms));
    EXPECT_FALSE(echo.HasAnswered()) << "a helper ended by its deadline";
}
