#pragma once

#include "app/framework/undo/Action.h"
#include "platform/Rect.h"

#include <memory>

class CControl;

/// The four changes of a panel that its history records. The panel carries each out while no group is open.
class IPanelEdits
{
public:
    virtual ~IPanelEdits() = default;

    /// False, leaving `object` with the caller, when the panel refuses it.
    virtual bool AddObject(std::unique_ptr<CControl>& object) = 0;
    /// Takes it off the panel without deleting it.
    virtual std::unique_ptr<CControl> RemoveObject(CControl* object) = 0;
    /// The object becomes a copy of `state`, at the same address.
    virtual bool ChangeObject(CControl* object, const CControl& state) = 0;
    virtual bool MoveObject(CControl* object, const tagRect& rect) = 0;
};

/// Holds the object while it is off the panel.
class CActionCreate final : public CActionBase
{
public:
    CActionCreate(IPanelEdits& panel, std::unique_ptr<CControl> object);
    ~CActionCreate() override;

    bool Redo() override;
    bool Undo() override;

private:
    IPanelEdits& m_panel;
    CControl* m_object;
    std::unique_ptr<CControl> m_owned;
};

class CActionDestroy final : public CActionBase
{
public:
    CActionDestroy(IPanelEdits& panel, CControl* object) : m_panel(panel), m_object(object) {}
    ~CActionDestroy() override;

    bool Redo() override;
    bool Undo() override;

private:
    IPanelEdits& m_panel;
    CControl* m_object;
    std::unique_ptr<CControl> m_owned;
};

/// Swaps the object's settings with the state that is not shown.
class CActionChange final : public CActionBase
{
public:
    CActionChange(IPanelEdits& panel, CControl* object, std::unique_ptr<CControl> other);
    ~CActionChange() override;

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap();

    IPanelEdits& m_panel;
    CControl* m_object;
    std::unique_ptr<CControl> m_other;
};

class CActionMove final : public CActionBase
{
public:
    CActionMove(IPanelEdits& panel, CControl* object, const tagRect& rect)
        : m_panel(panel), m_object(object), m_other(rect)
    {}

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap();

    IPanelEdits& m_panel;
    CControl* m_object;
    tagRect m_other;
};
