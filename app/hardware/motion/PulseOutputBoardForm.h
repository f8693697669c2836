#pragma once

#include "app/hardware/forms/ModuleForm.h"
#include "catalogue/records/Module.h"

#include <array>

class QLineEdit;

/// The two channels of the pulse output module: speeds, times and positions typed in, and six choices each.
///
/// A number is checked as it is typed, and an accepted one is stored at once; leaving a field checks nothing. A
/// refused number goes back to what the channel held when the form opened, where that is a number the field accepts,
/// and otherwise to what the record holds, so that the field always shows what a download sends. The jog speed goes
/// back to what the record holds. Refusing the same number again raises no second message.
class CQLHDSetView2PG : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetView2PG(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex)
    {
        // A refused number has already gone back to what the record holds: the user may go on to another module.
        SetRefusalsKeepTheUser(false);
    }
    ~CQLHDSetView2PG() override;

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::PulseOutputBoardForm; }
    void OnInitialUpdate() override;

private:
    /// A field of a number of a channel.
    struct tagTyped
    {
        QLineEdit* edit = nullptr;
        int channel = 0;
        /// Its row of the table of numbers.
        std::size_t number = 0;
        /// The number last refused while the field shows a number that is refused too, so that typing on from it
        /// repeats no message.
        std::optional<qint64> refused;
        /// What the record held when the user began to type into the field, which a refused jog speed goes back to.
        std::optional<int> typedFrom;
    };

    QString Title() const override;
    void Fill() override;
    void Build() override;
    void RestoreDefaults() override;

    void AddChannel(QBoxLayout& column, int channel);
    void AddNumber(QGridLayout& grid, int channel, std::size_t number);
    void OnNumberEdited(tagTyped& typed);
    void Refuse(tagTyped& typed, tagPGModule& record, qint64 value);
    /// The field shows `value` as the number it is, with the caret at its end.
    void Show(QLineEdit& edit, int value);
    QString RefusedMessage(const tagTyped& typed) const;
    /// Null once detached.
    tagPGModule* Channel(int channel) const;

    /// The channels as the form opened with them.
    std::array<tagPGModule, 2> m_opened{};
    std::vector<std::unique_ptr<tagTyped>> m_typed;
};
