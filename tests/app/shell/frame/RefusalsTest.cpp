#include "app/shell/frame/Refusals.h"
#include "app/services/Online.h"
#include "app/services/commands/CommandTable.h"

#include <gtest/gtest.h>

namespace {

struct tagFlags
{
    bool monitoring = false;
    bool pending = false;
};

class CState final : public IShellState
{
public:
    explicit CState(tagFlags flags) : m_flags(flags) {}

    bool IsMonitoring() const override { return m_flags.monitoring; }
    bool IsInOutOnline() const override { return false; }
    bool IsActionPending() const override { return m_flags.pending; }

private:
    tagFlags m_flags;
};

TEST(Refusals, NameTheStateThatRefusesTheCommandAndNothingElse)
{
    using enum Command;
    const struct
    {
        Command command;
        tagFlags state;
        bool projectOpen;
        const char* reason;
    } cases[] = {
        {CompileProject, {}, false, "Open or create a project first"},
        {AddSubroutine, {.monitoring = true}, false, "Open or create a project first"},
        {Download, {.monitoring = true}, true, "Not while monitoring."},
        {Download, {.monitoring = true, .pending = true}, true, "Not until the operation under way has ended."},
        {OpenProject, {.monitoring = true}, false, "Not while monitoring."},
        {Download, {}, true, ""},
        {Undo, {.monitoring = true}, true, ""},
        {Paste, {}, false, ""},
    };
    CRefusals refusals;
    refusals.AddRows(CommandTable());
    for (const auto& [command, state, projectOpen, reason] : cases) {
        const QString why = refusals.WhyRefused(command, CState(state), projectOpen);
        EXPECT_EQ(why.left(qstrlen(reason)), reason) << static_cast<int>(command);
        EXPECT_EQ(why.isEmpty(), !*reason) << static_cast<int>(command);
    }
}

} // namespace
