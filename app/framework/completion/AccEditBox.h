#pragma once

#include "app/framework/completion/LDAccEdit.h"

/// A completing field whose dialog sees each key before anything else does, an open list included.
class CAccEditBox : public CLDAccEdit
{
    Q_OBJECT

public:
    /// Returns true to keep the key from the field and its list.
    using KeyHook = std::function<bool(const QKeyEvent& key)>;

    CAccEditBox(InsQueryerSource instructions, KeyHook keyHook, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyHook m_keyHook;
};
