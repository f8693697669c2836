/*
 * Keeps one handler per command in a map; ExecuteCommand asks the same rules as QueryCommand, so a
 * disabled command cannot run through it.
 */
#include "app/services/commands/CommandTarget.h"

void CCommandTarget::AddCommand(Command command, std::function<void()> run, Rule enabled, Rule checked)
{
    m_handlers[command] = {std::move(run), std::move(enabled), std::move(checked)};
}

tagCommandState CCommandTarget::QueryCommand(Command command) const
{
    const auto found = m_handlers.find(command);
    if (found == m_handlers.end())
        return {};
    const tagHandler& handler = found->second;
    // An absent enabled rule means enabled, an absent checked rule unchecked; testing first avoids
    // calling an empty std::function, which throws.
    return {!handler.enabled || handler.enabled(), handler.checked && handler.checked()};
}

bool CCommandTarget::ExecuteCommand(Command command)
{
    if (!QueryCommand(command).enabled)
        return false;
    // A copy, because a command may destroy its own target, as closing a window does.
    const std::function<void()> run = m_handlers.at(command).run;
    run();
    return true;
}
