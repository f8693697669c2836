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

/// Puts an object on the panel or takes it off, and holds it while it is off.
class CActionPresence : public CActionBase
{
protected:
    /// For an object on the panel.
    CActionPresence(IPanelEdits& panel, CControl* object);
    /// For one that the action holds.
    CActionPresence(IPanelEdits& panel, std::unique_ptr<CControl> owned);
    ~CActionPresence() override;

    bool Add();
    bool Remove();

private:
    IPanelEdits& m_panel;
    CControl* m_object;
    std::unique_ptr<CControl> m_owned;
};

class CActionCreate final : public CActionPresence
{
public:
    CActionCreate(IPanelEdits& panel, std::unique_ptr<CControl> object);

    bool Redo() override { return Add(); }
    bool Undo() override { return Remove(); }
};

class CActionDestroy final : public CActionPresence
{
public:
    CActionDestroy(IPanelEdits& panel, CControl* object) : CActionPresence(panel, object) {}

    bool Redo() override { return Remove(); }
    bool Undo() override { return Add(); }
};

/// A step that is its own inverse: it swaps what the object shows with the state that is not shown.
class CActionSwap : public CActionBase
{
public:
    bool Redo() final { return Swap(); }
    bool Undo() final { return Swap(); }

protected:
    CActionSwap(IPanelEdits& panel, CControl* object) : m_panel(panel), m_object(object) {}

    virtual bool Swap() = 0;

    IPanelEdits& m_panel;
    CControl* m_object;
};

/// Of the object's settings.
class CActionChange final : public CActionSwap
{
public:
    CActionChange(IPanelEdits& panel, CControl* object, std::unique_ptr<CControl> other);
    ~CActionChange() override;

private:
    bool Swap() override;

    std::unique_ptr<CControl> m_other;
};

/// Of the object's rectangle.
class CActionMove final : public CActionSwap
{
public:
    CActionMove(IPanelEdits& panel, CControl* object, const tagRect& rect) : CActionSwap(panel, object), m_other(rect)
    {}

private:
    bool Swap() override;

    tagRect m_other;
};
