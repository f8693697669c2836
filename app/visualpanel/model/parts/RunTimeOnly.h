#pragma once

#include <utility>

/// A value that copies of its owner start without: renderer ids, values read at run time.
template <typename Value>
class TRunTimeOnly
{
public:
    TRunTimeOnly() = default;
    explicit TRunTimeOnly(Value empty) : m_empty(empty), m_value(std::move(empty)) {}
    TRunTimeOnly(const TRunTimeOnly& other) : m_empty(other.m_empty), m_value(other.m_empty) {}
    TRunTimeOnly& operator=(const TRunTimeOnly& other)
    {
        m_empty = other.m_empty;
        m_value = other.m_empty;
        return *this;
    }

    Value& operator*() { return m_value; }
    const Value& operator*() const { return m_value; }
    Value* operator->() { return &m_value; }
    const Value* operator->() const { return &m_value; }
    void Reset() { m_value = m_empty; }

private:
    Value m_empty{};
    Value m_value{};
};
