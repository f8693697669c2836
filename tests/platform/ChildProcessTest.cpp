/*
 * Checks that RunInChildProcess hands back the bytes its work returns while the work's changes to
 * memory stay in the child, and that an exception, a crash or a missed deadline gives no result.
 */
#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

TEST(ChildProcess, GivesWhatTheWorkReturnedAndNothingWhenTheCopyCrashesOrHangs)
{
    int changed = 0;
    // More than the 65536 bytes a Linux pipe holds by default, so a pipe would have to be drained
    // while the child writes.
    const QByteArray large(200000, 'x');
    EXPECT_EQ(RunInChildProcess(
                  [&] {
                      changed = 1;
                      return large;
                  },
                  10s),
              large);
    EXPECT_EQ(changed, 0) << "the work ran in this process";
    // An empty result still counts as a result, unlike the failures below.
    EXPECT_EQ(RunInChildProcess([] { return QByteArray(); }, 10s), QByteArray());

    EXPECT_FALSE(RunInChildProcess([]() -> QByteArray { throw std::bad_alloc(); }, 10s));
    EXPECT_FALSE(RunInChildProcess(
        [] {
            std::raise(SIGSEGV);
            return QByteArray("never");
        },
        10s));
    EXPECT_FALSE(RunInChildProcess(
        [] {
            std::this_thread::sleep_for(1h);
            return QByteArray("never");
        },
        300ms));
}
