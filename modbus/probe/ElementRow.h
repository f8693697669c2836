#pragma once

#include "modbus/probe/MultiBaseSpin.h"

#include <span>

class QComboBox;
class QLabel;

namespace probe {

struct tagElementChoice
{
    const char* label;
    const char* prefix;
    tagNumberRange numbers;
};

/// Chooses a bit or a word element by kind and number.
class CElementRow : public QWidget
{
    Q_OBJECT

public:
    /// The children are named `name` + "Kind", "Number" and "Register".
    CElementRow(const QString& name, std::span<const tagElementChoice> choices, QWidget* parent = nullptr);

    /// Empty while a number is missing; nothing when one is not in its range.
    std::optional<QString> ElementName() const;

signals:
    void elementChanged();

private:
    const tagElementChoice& Choice() const;
    bool HasRegister() const;
    void OnKindChosen();

    std::span<const tagElementChoice> m_choices;
    QComboBox* m_kind;
    QLabel* m_prefix;
    CMultiBaseSpin* m_number;
    QLabel* m_octalHint;
    QLabel* m_point;
    CMultiBaseSpin* m_register;
};

} // namespace probe
