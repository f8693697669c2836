#pragma once

// For the channels' sources only.

#include "platform/io/Channel.h"

/// Waits until a read of the descriptor will not block: `Data`, `TimedOut` or `Failed`.
ReadStatus AwaitReadable(int descriptor, std::chrono::steady_clock::time_point deadline);
