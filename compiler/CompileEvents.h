#pragma once

#include <QEvent>

// What the window of a compile or a conversion receives in QObject::customEvent: one event for each run.

enum class EnumCompilerType { DataBlock = 0, ProgramUnit = 1, Project = 2, Rebuild = 3 };

enum class CompileScope { OneUnit = 1, Project = 2 };

class CCompileFinishedEvent : public QEvent
{
public:
    static constexpr Type EventType = static_cast<Type>(0x465);

    CCompileFinishedEvent(CompileScope scope, bool succeeded)
        : QEvent(EventType), m_scope(scope), m_succeeded(succeeded)
    {}

    /// Null for any other event.
    static const CCompileFinishedEvent* From(const QEvent* event)
    {
        return event->type() == EventType ? static_cast<const CCompileFinishedEvent*>(event) : nullptr;
    }

    /// A rebuild counts as the whole project.
    CompileScope Scope() const { return m_scope; }
    bool Succeeded() const { return m_succeeded; }

private:
    CompileScope m_scope;
    bool m_succeeded;
};

class CConvertFinishedEvent : public QEvent
{
public:
    static constexpr Type EventType = static_cast<Type>(0x468);

    explicit CConvertFinishedEvent(bool succeeded) : QEvent(EventType), m_succeeded(succeeded) {}

    /// Null for any other event.
    static const CConvertFinishedEvent* From(const QEvent* event)
    {
        return event->type() == EventType ? static_cast<const CConvertFinishedEvent*>(event) : nullptr;
    }

    bool Succeeded() const { return m_succeeded; }

private:
    bool m_succeeded;
};
