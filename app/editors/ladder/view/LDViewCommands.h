#pragma once

class CLDView;

/// Gives the view every command that it answers, each with the rule that enables it.
void AddLadderCommands(CLDView& view);
