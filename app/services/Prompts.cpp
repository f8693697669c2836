/*
 * Puts messages, questions, file choices and waits before the user in Qt dialogs. Messages and
 * questions go through one helper, which runs a modal box and hands back the button pressed; the
 * methods that ask turn it into a bool or an Answer, and a box that vanishes unanswered counts as
 * no or cancel. Parent and title are worked out anew for each box. A wait notice instead returns
 * at once and lasts until its owner drops it.
 */
#include "app/services/Prompts.h"

#include "platform/Program.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

/// The room that a title bar takes besides its text: the icon and the buttons of the window.
constexpr int TitleBarExtra = 160;

/// A short message must not make the box so narrow that the window's title is cut off.
void KeepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont title = box.font();
    title.setBold(true);
    // Measured in bold, as a title bar may draw it: a title 200 pixels wide asks for 200 + 160 =
    // 360.
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarExtra;
    // An empty row that spans all columns widens the box and leaves its contents where they are.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// On the heap and watched: timers run while a box is open, and one of them may destroy its parent.
int ShowBox(QWidget* parent, const QString& title, QMessageBox::Icon icon, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    const QPointer box = new QMessageBox(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    box->setTextFormat(Qt::PlainText); // Messages quote what the user typed.
    KeepTitleWhole(*box);
    // Runs its own event loop until there is an answer. If the box is destroyed meanwhile, exec
    // gives 0, which is no button, so a comparison with Yes or Ok fails, and the delete below gets
    // null.
    const int answer = box->exec();
    delete box.data();
    return answer;
}

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Question:
        break;
    }
    return QMessageBox::Question;
}

/// A busy bar under the text, without buttons: the text says how to stop.
class CWaitDialog final : public IWaitNotice
{
public:
    // The range from 0 to 0 is what makes Qt draw a busy bar instead of a percentage.
    CWaitDialog(QWidget* parent, const QString& text) : m_dialog(new QProgressDialog(text, {}, 0, 0, parent))
    {
        m_dialog->setObjectName("waitForPlc");
        m_dialog->setWindowTitle(ProductName);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setCancelButton(nullptr);
        // In that range the value 0 is also the maximum, where a progress dialog by default resets
        // and hides itself; this one must stay until it is destroyed.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumWidth(m_dialog->fontMetrics().averageCharWidth() * 60);
        m_dialog->setMinimumDuration(ShowAfterMs);
        // Starts the clock after which it shows.
        m_dialog->setValue(0);
    }
    ~CWaitDialog() override { delete m_dialog.data(); }
    Q_DISABLE_COPY_MOVE(CWaitDialog)

    void SetText(const QString& text) override
    {
        if (m_dialog)
            m_dialog->setLabelText(text);
    }

private:
    // Watched, since its parent may go while the wait runs.
    QPointer<QProgressDialog> m_dialog;
};

} // namespace

std::unique_ptr<IWaitNotice> IPrompts::ShowWait(const QString&)
{
    struct CSilent final : IWaitNotice
    {
        void SetText(const QString&) override {}
    };
    // An object rather than null, so that callers may use SetText without a check.
    return std::make_unique<CSilent>();
}

void IPrompts::Remind(const QString& text)
{
    Inform(text);
}

bool IPrompts::AskBeforeDiscarding(const QString& question, PromptIcon)
{
    // The icon is dropped here, as AskBeforeMoving takes none.
    return AskBeforeMoving(question);
}

CMessagePrompts::CMessagePrompts(QWidget* parent, Title title) : m_parent(parent), m_title(title) {}

void CMessagePrompts::Inform(const QString& text)
{
    ShowBox(Parent(), BoxTitle(), QMessageBox::Information, text);
}

void CMessagePrompts::Warn(const QString& text)
{
    ShowBox(Parent(), BoxTitle(), QMessageBox::Warning, text);
}

void CMessagePrompts::ShowError(const QString& text)
{
    ShowBox(Parent(), BoxTitle(), QMessageBox::Critical, text);
}

void CMessagePrompts::Remind(const QString& text)
{
    ShowBox(Parent(), BoxTitle(), QMessageBox::NoIcon, text);
}

bool CMessagePrompts::AskYesNo(const QString& question)
{
    return ShowBox(Parent(), BoxTitle(), QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool CMessagePrompts::AskOkCancel(const QString& question, PromptIcon icon)
{
    return ShowBox(Parent(), BoxTitle(), BoxIcon(icon), question, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

Answer CMessagePrompts::AskYesNoCancel(const QString& question)
{
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (ShowBox(Parent(), BoxTitle(), QMessageBox::Question, question, buttons, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, Escape, and the 0 of a box destroyed while open.
    default:
        return Answer::Cancel;
    }
}

bool CMessagePrompts::AskBeforeMoving(const QString& question)
{
    // No is the default for Return and, as the only button with the No role, also serves Escape.
    return ShowBox(Parent(), BoxTitle(), QMessageBox::Warning, question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

bool CMessagePrompts::AskBeforeDiscarding(const QString& question, PromptIcon icon)
{
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // No and Cancel both give false, so the caller cannot tell them apart; Cancel is what Escape
    // presses.
    return ShowBox(Parent(), BoxTitle(), BoxIcon(icon), question, buttons, QMessageBox::No) == QMessageBox::Yes;
}

QString CMessagePrompts::ChooseFileToOpen(const QString& title, const QString& start, const QString& filter)
{
    return QFileDialog::getOpenFileName(Parent(), title, start, filter);
}

QString CMessagePrompts::ChooseFileToSave(const QString& title, const QString& start, const QString& filter,
                                          const QString& suffix)
{
    // Built by hand, since the static getSaveFileName takes no default suffix: with "xls", a typed
    // "report" becomes "report.xls".
    QFileDialog dialog(Parent(), title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QWidget* CMessagePrompts::Parent() const
{
    // A parent that has been destroyed reads as null here, and the box then goes over the active
    // window. Null when no window is active either.
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

QString CMessagePrompts::BoxTitle() const
{
    const QWidget* parent = Parent();
    // The parent may be a child widget, so the title comes from the top-level window around it.
    // With no window at hand even Title::Window falls back to the program's name.
    return m_title == Title::Window && parent ? parent->window()->windowTitle() : QString(ProductName);
}

std::unique_ptr<IWaitNotice> CMessagePrompts::ShowWait(const QString& text)
{
    return std::make_unique<CWaitDialog>(Parent(), text);
}
