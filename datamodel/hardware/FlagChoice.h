#pragma once

/// Flags of which one is meant to be set, seen as the number of that one. Refers to the flags it is given.
template <int Count>
class CFlagChoice
{
public:
    template <typename... Flags>
    explicit CFlagChoice(Flags&... flags) : m_flags{&flags...}
    {}

    /// Of several set flags the last wins.
    int Chosen(int whenNone = 0) const
    {
        for (int index = Count - 1; index >= 0; --index)
            if (*m_flags[index])
                return index;
        return whenNone;
    }

    /// A number that no flag has changes nothing.
    void Choose(int chosen) const
    {
        if (chosen < 0 || chosen >= Count)
            return;
        for (int index = 0; index < Count; ++index)
            *m_flags[index] = index == chosen;
    }

private:
    bool* m_flags[Count];
};

template <typename... Flags>
CFlagChoice(Flags&...) -> CFlagChoice<sizeof...(Flags)>;
