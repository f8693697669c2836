#pragma once

#include "tests/support/TestSupport.h"

#include <chrono>
#include <map>
#include <memory>
#include <vector>

/// One way in which foreign bytes enter the program. The fuzzer and the ordinary tests feed the same targets.
class IFuzzTarget
{
public:
    virtual ~IFuzzTarget() = default;

    /// Valid inputs to start from. They are made by the program's own writers, so they follow its formats.
    virtual std::vector<QByteArray> Seeds() = 0;
    /// Words that the fuzzer would hardly hit upon.
    virtual QStringList Dictionary() { return {}; }
    /// Beyond this an input counts as a finding: it hangs, or holds the window far too long.
    virtual std::chrono::seconds TimePerInput() const { return std::chrono::seconds(20); }

    /// Reads the input and uses the result as the program would; false when it is refused. A failed expectation is a
    /// finding just as a crash is. One input must leave no trace for the next.
    virtual bool Feed(const QByteArray& input) = 0;
};

using FuzzTargetFactory = std::unique_ptr<IFuzzTarget> (*)();

/// By the name that scripts/fuzz takes, and that the target's folder in findings/ has.
const std::map<std::string, FuzzTargetFactory>& FuzzTargets();

/// Cuts an input into fields. Past its end numbers are 0 and blocks are empty.
class CFuzzInput
{
public:
    explicit CFuzzInput(QByteArray bytes) : m_rest(std::move(bytes)) {}

    bool AtEnd() const { return m_rest.isEmpty(); }
    quint8 Byte();
    /// Two bytes of length, and that many bytes.
    QByteArray Block();
    QByteArray Rest() { return std::exchange(m_rest, {}); }

    template <typename Choices>
    auto& OneOf(Choices& choices)
    {
        return choices[Byte() % std::size(choices)];
    }

private:
    QByteArray m_rest;
};

/// For seeds: what CFuzzInput::Byte and CFuzzInput::Block read.
QByteArray AsByte(size_t value);
QByteArray AsBlock(const QByteArray& bytes);
