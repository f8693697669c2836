#pragma once

/// Where a window stored at `position` goes on a screen that ends at `screenEnd`, along one axis: one that would show
/// no more than a sliver of itself comes back against that edge, whole.
constexpr int KeptOnScreen(int position, int extent, int screenEnd)
{
    constexpr int Sliver = 10;
    return position >= screenEnd - Sliver ? screenEnd - extent : position;
}
