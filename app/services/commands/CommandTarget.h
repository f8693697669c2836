#pragma once

#include "app/services/commands/Command.h"

#include <functional>
#include <unordered_map>

struct tagCommandState
{
    bool enabled = false;
    bool checked = false;

    bool operator==(const tagCommandState&) const = default;
};

/// Anything that answers commands: a view, a pane, a document, the frame. A widget that is also a target is found
/// by the router while the focus is inside it.
class CCommandTarget
{
public:
    using Rule = std::function<bool()>;

    CCommandTarget() = default;
    CCommandTarget(const CCommandTarget&) = delete;
    CCommandTarget& operator=(const CCommandTarget&) = delete;
    virtual ~CCommandTarget() = default;

    /// Replaces an earlier handler of the command. The rules are asked after every key and click: keep them cheap.
    void AddCommand(Command command, std::function<void()> run, Rule enabled = {}, Rule checked = {});

    bool Handles(Command command) const { return m_handlers.contains(command); }

    /// Disabled when the command is not this target's.
    tagCommandState QueryCommand(Command command) const;

    /// False when the command is not this target's, or is disabled.
    bool ExecuteCommand(Command command);

private:
    struct tagHandler
    {
        std::function<void()> run;
        Rule enabled;
        Rule checked;
    };

    std::unordered_map<Command, tagHandler> m_handlers;
};

/// A widget that shows a target's content without being that target, as the tab of a pane does.
class ICommandHost
{
public:
    virtual ~ICommandHost() = default;

    virtual CCommandTarget* HostedTarget() const = 0;
};
