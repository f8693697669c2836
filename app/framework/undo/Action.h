#pragma once

#include <memory>
#include <vector>

/// A change that CActionHistory makes and takes back.
class CActionBase
{
public:
    virtual ~CActionBase() = default;

    virtual bool Redo() = 0;
    virtual bool Undo() = 0;
};

/// Several actions as one step. Both directions stop at the first that fails.
class CActionMulti : public CActionBase
{
public:
    void Add(std::unique_ptr<CActionBase> action) { m_actions.push_back(std::move(action)); }

    bool Redo() override;
    bool Undo() override;

private:
    std::vector<std::unique_ptr<CActionBase>> m_actions;
};
