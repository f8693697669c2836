#pragma once

#include "app/framework/documents/EditorRegistry.h"
#include "app/framework/documents/MDIDocument.h"

#include <QWidget>

#include <functional>
#include <optional>

class CHDSetData;
class CNumberField;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct tagFreedomSet;
struct tagModbusSet;
struct tagModule;
struct tagRS232;

/// The objectName of a field that a form repeats for each channel, output or counter, counted from 1:
/// `RepeatedName("ch", 0, "Mode")` is `ch1Mode`. A module's channels are `ch`, a board's inputs and outputs `in` and
/// `out`. A word names the same field in every form: `Mode`; `Zero` and `Maximum`, the scale values, with
/// `AnalogZero` and `AnalogMaximum`, the range texts beside them; `Averaging`, the samples list; `Label`, the caption
/// in front of the row. A box that enables a value takes the value's word (`Output`, `FullScale`) and the value adds
/// `Value`. Every form's Default and Help buttons are `defaults` and `help`.
QString RepeatedName(const char* unit, int index, const char* field);

/// The base of every form below the hardware editor's module list. A form edits the records of the project's
/// hardware configuration in place: what the user changes is written at once and marks the project modified, and a
/// refused number keeps the user on its field with a message and never reaches the record.
///
/// A form is mostly the table of its fields. Each Add… makes one control, gives it its objectName, shows the record's
/// value in it, and writes what the user chooses back through `set`. After every change the form runs the rules of
/// EnableWhen and Refresh, so that what is enabled follows the record.
///
/// Programmatic writes raise no change: Fill runs under the filling guard, and a form that relies on a handler after
/// a write calls it itself.
///
/// A form is filed under the setup that it edits (CModuleForms), which also gives it its objectName.
class CModuleForm : public QWidget, public CEditorView
{
    Q_OBJECT

public:
    using Getter = std::function<int()>;
    using Setter = std::function<void(int)>;

    CModuleForm(CMDIDocument& hardware, int moduleIndex);
    ~CModuleForm() override;

    ViewKind GetViewKind() const override { return ViewKind::Hardware; }
    /// The module's place in the configuration; 0 is the main module.
    int GetModuleIndex() const { return m_nModuleIndex; }

    /// False after a number was refused, until the module list has kept the user here once.
    bool IsInputValid() const { return m_bInputValid; }
    void SetInputValid(bool valid) { m_bInputValid = valid; }
    /// Whether a refused number keeps the user on this module once; a form whose refusals only restore the value
    /// turns it off, and then a refused number being typed holds back nothing.
    void SetRefusalsKeepTheUser(bool keep) { m_refusalsKeepTheUser = keep; }
    /// Whether a number that passes its check makes the input valid again, before the module list has seen the
    /// refusal.
    void SetAcceptingMakesInputValid(bool valid) { m_acceptingMakesInputValid = valid; }
    /// Checks the number that is being typed, before anything leaves the form. False when it was refused.
    bool CheckPendingInput();

    void OnInitialUpdate() override;
    void Refresh() override;
    /// Before a save or a compile: the number being typed is checked, and kept when it passes.
    void CommitCellEdit() override { CheckPendingInput(); }
    void OnActivated() override;
    void OnDeactivated() override;
    /// From now on the form writes nothing: its module may be gone or elsewhere.
    void Detach() override;

protected:
    const tagServices& Services() const { return GetDocument().Services(); }
    CHDSetData& Hardware() const;
    /// Its module, or null once detached or when the list no longer reaches the index.
    tagModule* Module() const;
    /// The title over the form: the module's name.
    virtual QString Title() const;

    /// Builds the controls; runs once, before the first Fill.
    virtual void Build() = 0;
    /// Shows the records. The base shows every bound field, then enables by the rules.
    virtual void Fill();
    /// The Default button: the form's defaults into the records. The base then fills and marks modified.
    virtual void RestoreDefaults() {}
    /// Where F1 and the Help button lead; nothing for a form without help. Asked once the form is built.
    virtual std::optional<HelpContext> HelpTopic() const { return std::nullopt; }

    bool IsFilling() const { return m_filling > 0; }
    /// Writes nothing while filling or detached.
    void MarkModified();
    /// Runs the enabling rules and the refreshers again.
    void UpdateControls();

    // The layout: the title on top, groups in rows, the buttons at the bottom.
    QVBoxLayout& Body() const { return *m_body; }
    /// A group in the body, or in one of the columns of AddColumns.
    QGroupBox& AddGroup(const QString& title, const QString& objectName = {}, QBoxLayout* into = nullptr);
    /// Side by side below what the body has so far; each column keeps its groups at the top.
    std::vector<QVBoxLayout*> AddColumns(int count);
    /// A two-column grid in a group, for label and field pairs.
    QGridLayout& AddGrid(QGroupBox& group);

    QComboBox& AddList(QGridLayout& where, const QString& name, const QString& label, const QStringList& entries,
                       Getter get, Setter set);
    QCheckBox& AddCheck(QLayout& where, const QString& name, const QString& text, Getter get, Setter set);
    /// One of several radio buttons, by the value that `get` gives and `set` takes. Each call adds one button to the
    /// group of that name.
    QAbstractButton& AddRadio(QLayout& where, const QString& groupName, const QString& name, const QString& text,
                              int value, Getter get, Setter set);
    /// A number that is checked when its field loses the focus. `refused` gives the message, the range message when
    /// it is empty.
    CNumberField& AddNumber(QGridLayout& where, const QString& name, const QString& label, int first, int last,
                            Getter get, Setter set, std::function<QString()> refused = {});
    /// The value to take in place of a typed one, or nothing when it is refused.
    using Check = std::function<std::optional<int>(int typed)>;
    /// A number that `check` judges when its field loses the focus, in place of the range: it may take another value,
    /// or refuse and tell the user why, after which the field shows the record's value again. The range only bounds
    /// the step buttons.
    CNumberField& AddCheckedNumber(QGridLayout& where, const QString& name, const QString& label, int first, int last,
                                   Getter get, Setter set, Check check);
    /// Whether choosing the entry that the record already holds is a change: it may be one that starts the record
    /// anew.
    enum class Rechoosing { Changes, ChangesNothing };
    /// The same fields in a cell of a table, for forms whose rows are channels; the table's headers label them.
    QComboBox& AddList(QGridLayout& where, int row, int column, const QString& name, const QStringList& entries,
                       Getter get, Setter set, Rechoosing rechoosing = Rechoosing::Changes);
    CNumberField& AddNumber(QGridLayout& where, int row, int column, const QString& name, int first, int last,
                            Getter get, Setter set, std::function<QString()> refused = {});
    /// What a refused number goes back to, in the field and in the record; what the record holds when not given.
    void RestoreRefusedTo(const CNumberField& field, Getter restore);
    /// From now on the field is checked at every change of its text, and what it takes is stored at once: a number
    /// that its check cuts shows as cut, with the whole text selected for the next typing. A text without a digit yet,
    /// such as an emptied field or a lone minus sign, waits for one, and is refused when the field is left so.
    void CheckWhileTyping(const CNumberField& field);
    /// A field that the form reads itself as the user types, in a new row: `text` shows the record in it.
    void AddBoundEdit(QGridLayout& where, const QString& label, QLineEdit& edit, std::function<QString()> text);
    QPushButton& AddButton(QLayout& where, const QString& name, const QString& text, std::function<void()> onClick);
    QLabel& AddLabel(QLayout& where, const QString& name, const QString& text = {});

    void EnableWhen(QWidget& control, std::function<bool()> enabled);
    /// Runs after every fill and change; for labels and lists that follow the records.
    void AddRefresher(std::function<void()> refresh) { m_refreshers.push_back(std::move(refresh)); }

    /// Where a form's Help button leads, and what its tool tip says.
    struct tagHelpButton
    {
        QString toolTip;
        std::function<void()> show;
    };
    /// The row of Default and Help at the bottom: Default, named `defaults` and with `defaultTip`, then Help, named
    /// `help`, when it leads somewhere.
    void AddDefaultAndHelp(const QString& defaultTip, const tagHelpButton& help);
    /// Whether a form shows a Help button beside Default; F1 leads to its topic either way.
    enum class HelpButton { Hidden, Shown };
    /// The same with the form's own tool tip, and a Help button to the form's topic when it has one and shows it.
    void AddDefaultAndHelp(HelpButton button = HelpButton::Hidden);

    /// Runs a dialog on a record; marks modified when it was accepted.
    void RunSettingsDialog(QDialog& dialog);

    /// The protocol of a board's RS232 port: `ownProtocol`, `freeProtocol` or `modbusProtocol`, each of the last two
    /// with its settings button, `freeProtocolSettings` and `modbusSettings`. The Modbus role stays fixed.
    void AddRS232Protocol(QLayout& where, std::function<tagRS232&()> protocol, std::function<tagFreedomSet&()> freedom,
                          std::function<tagModbusSet&()> modbus);

    /// A guard under which writes into the controls change nothing.
    class CFilling
    {
    public:
        explicit CFilling(CModuleForm& form) : m_form(form) { ++m_form.m_filling; }
        ~CFilling() { --m_form.m_filling; }
        CFilling(const CFilling&) = delete;
        CFilling& operator=(const CFilling&) = delete;

    private:
        CModuleForm& m_form;
    };

    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct tagBinding
    {
        QWidget* control = nullptr;
        std::function<void()> show;
    };
    struct tagNumber
    {
        CNumberField* field = nullptr;
        Getter get;
        Setter set;
        std::function<QString()> refused;
        Check check;
        Getter restore;
        /// What the record held when the user began to type, for a form that stores as the user types: a refusal
        /// puts it back.
        std::optional<int> typedFrom;
        bool whileTyping = false;
    };

    QComboBox& MakeList(const QString& name, const QStringList& entries, Getter get, Setter set,
                        Rechoosing rechoosing = Rechoosing::Changes);
    CNumberField& MakeNumber(const QString& name, int first, int last, Getter get, Setter set,
                             std::function<QString()> refused);

    /// Whether a change that the user made may go on to the record.
    bool MayChange();
    bool CheckNumber(tagNumber& number, bool byFocusLoss = false);
    tagNumber* NumberOf(const QObject* field);
    void Changed();
    QButtonGroup& RadioGroup(const QString& name);

    int m_nModuleIndex;
    bool m_bInputValid = true;
    bool m_refusalsKeepTheUser = true;
    bool m_detached = false;
    bool m_built = false;
    int m_filling = 0;
    /// A message box or a disabled field raises another focus loss while a check runs.
    bool m_checking = false;
    bool m_refusedByFocusLoss = false;
    bool m_acceptingMakesInputValid = false;

    QVBoxLayout* m_body;
    QLabel* m_title;
    std::vector<tagBinding> m_bindings;
    std::vector<tagNumber> m_numbers;
    std::vector<std::pair<QWidget*, std::function<bool()>>> m_enabling;
    std::vector<std::function<void()>> m_refreshers;
    std::map<QString, QButtonGroup*> m_radioGroups;
    std::vector<QVBoxLayout*> m_columns;
};
