#pragma once

#include <memory>

/// A description, read once and indexed, with its texts in the language that the program spoke at that moment.
/// Queryers come from the factories of catalogue/Almanac.h, never change, and may be read from any thread.
class CBaseQueryer
{
public:
    CBaseQueryer(const CBaseQueryer&) = delete;
    CBaseQueryer& operator=(const CBaseQueryer&) = delete;

    /// The only way to free a queryer; QueryerPtr calls it.
    void ReleaseQueryer() const { delete this; }

protected:
    CBaseQueryer() = default;
    virtual ~CBaseQueryer() = default;
};

struct tagQueryerReleaser
{
    void operator()(const CBaseQueryer* queryer) const { queryer->ReleaseQueryer(); }
};

/// Converts to std::shared_ptr where a queryer has several owners.
template <class Queryer>
using QueryerPtr = std::unique_ptr<Queryer, tagQueryerReleaser>;
