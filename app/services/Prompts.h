#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

enum class Answer { Yes, No, Cancel };
/// What a question's box shows beside it: most ask, some confirm an addition, some warn of what cannot be undone.
enum class PromptIcon { Question, Information, Warning };

/// Says what the program waits for, for as long as it lives.
class IWaitNotice
{
public:
    /// A wait that ends sooner shows nothing, wherever it is shown.
    static constexpr int ShowAfterMs = 500;

    virtual ~IWaitNotice() = default;
    virtual void SetText(const QString& text) = 0;
};

/// How documents and the shell's collaborators, which have no widgets, talk to the user.
/// Closing a question without an answer counts as its most harmless one.
class IPrompts
{
public:
    virtual ~IPrompts() = default;

    virtual void Inform(const QString& text) = 0;
    virtual void Warn(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    /// A message that needs no icon, such as a reminder of what a field takes. Informs unless overridden.
    virtual void Remind(const QString& text);

    virtual bool AskYesNo(const QString& question) = 0;
    virtual bool AskOkCancel(const QString& question, PromptIcon icon = PromptIcon::Question) = 0;
    /// Return answers yes, Escape cancel.
    virtual Answer AskYesNoCancel(const QString& question) = 0;
    /// Yes or no, for a question whose yes may set a machine moving: only a deliberate Yes answers yes, while Return
    /// and Escape answer no.
    virtual bool AskBeforeMoving(const QString& question) = 0;
    /// Yes, no or cancel, for a question whose yes loses what cannot be had back: Return answers no, and only a
    /// deliberate Yes answers yes. Asks as AskBeforeMoving unless overridden.
    virtual bool AskBeforeDiscarding(const QString& question, PromptIcon icon = PromptIcon::Question);

    /// `filter` as for QFileDialog. Empty when the user cancels.
    virtual QString ChooseFileToOpen(const QString& title, const QString& start, const QString& filter) = 0;
    /// A name typed without extension gets `suffix` ("xls") before the user is asked about overwriting.
    virtual QString ChooseFileToSave(const QString& title, const QString& start, const QString& filter,
                                     const QString& suffix) = 0;

    /// For a wait that holds the user's input back, such as one for the PLC; the window keeps painting meanwhile.
    /// Shows nothing unless overridden.
    virtual std::unique_ptr<IWaitNotice> ShowWait(const QString& text);
};

/// The prompts as message boxes and file dialogs. A dialog shows its own under its title with
/// `CMessagePrompts(this, CMessagePrompts::Title::Window).Warn(...)`.
class CMessagePrompts : public IPrompts
{
public:
    /// What a box shows in its title bar: the program's name, or the title that the window it appears over has then.
    enum class Title { Program, Window };

    /// Without a parent they appear over the window that is active at the time.
    explicit CMessagePrompts(QWidget* parent = nullptr, Title title = Title::Program);

    void Inform(const QString& text) override;
    void Warn(const QString& text) override;
    void ShowError(const QString& text) override;
    void Remind(const QString& text) override;
    bool AskYesNo(const QString& question) override;
    bool AskOkCancel(const QString& question, PromptIcon icon = PromptIcon::Question) override;
    Answer AskYesNoCancel(const QString& question) override;
    bool AskBeforeMoving(const QString& question) override;
    bool AskBeforeDiscarding(const QString& question, PromptIcon icon = PromptIcon::Question) override;
    QString ChooseFileToOpen(const QString& title, const QString& start, const QString& filter) override;
    QString ChooseFileToSave(const QString& title, const QString& start, const QString& filter,
                             const QString& suffix) override;
    std::unique_ptr<IWaitNotice> ShowWait(const QString& text) override;

private:
    QWidget* Parent() const;
    QString BoxTitle() const;

    QPointer<QWidget> m_parent;
    Title m_title;
};
