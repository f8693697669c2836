#pragma once

#include <memory>
#include <vector>

namespace UNDO {

/// One edit of a document, which can be made and taken back any number of times.
class Command
{
public:
    virtual ~Command() = default;

    virtual bool Execute() = 0;
    virtual bool Undo() = 0;
};

/// Several edits as one step. It stops at the first that fails, and leaves those before it as they are.
class MultiCommand : public Command
{
public:
    void Add(std::unique_ptr<Command> command) { m_commands.push_back(std::move(command)); }
    bool IsEmpty() const { return m_commands.empty(); }

    /// Both fail when there is nothing to do, so that an empty step never enters a history.
    bool Execute() override;
    bool Undo() override;

private:
    std::vector<std::unique_ptr<Command>> m_commands;
};

} // namespace UNDO
