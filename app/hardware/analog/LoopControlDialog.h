#pragma once

#include "catalogue/records/ControlSettings.h"

#include <QDialog>

#include <array>

class CNumberField;
class IPrompts;
class QCheckBox;
class QRadioButton;

/// The control loop of one channel of a loop-control module. OK writes the record once every value is sound; Cancel,
/// or a refused value, leaves it as it was.
class CDlgLCControl : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Switches = 5;
    static constexpr int FlagBits = 3;
    static constexpr int Values = 10;

    CDlgLCControl(tagLCControl& record, IPrompts& prompts, QWidget* parent = nullptr);

    void accept() override;

private:
    /// The first value that is refused, after its message; -1 when all are sound.
    int RefusedValue() const;
    void FocusValue(int value);

    tagLCControl& m_record;
    IPrompts& m_prompts;
    std::array<QRadioButton*, Switches> m_on{};
    std::array<QCheckBox*, FlagBits> m_flags{};
    std::array<CNumberField*, Values> m_values{};
};
