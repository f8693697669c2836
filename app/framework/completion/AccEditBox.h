#pragma once

#include "app/framework/completion/LDAccEdit.h"

/// A completing field whose dialog sees each key before it is typed. The keys that work an open list go to the list.
class CAccEditBox : public CLDAccEdit
{
    Q_OBJECT

public:
    /// Returns true to keep the key from the field.
    using KeyHook = std::function<bool(const QKeyEvent& key)>;

    CAccEditBox(InsQueryerSource instructions, KeyHook keyHook, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    KeyHook m_keyHook;
};
