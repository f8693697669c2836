#pragma once

#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QMessageBox>

#include <deque>

/// Answers the modal dialogs and message boxes that a test expects, in order:
///
///     CDialogScript dialogs;
///     dialogs.Expect<CDlgPassword>([](CDlgPassword& dialog) { ...; dialog.accept(); });
///     dialogs.ExpectMessage("wrong password");
///
/// A dialog that was not expected, or that stays open, fails the test and is closed, so nothing hangs. So does an
/// expected one that never came. Of several scripts the newest answers.
class CDialogScript : public QObject
{
public:
    CDialogScript();
    ~CDialogScript() override;

    /// A message box whose text contains `fragment`; the button is pressed.
    void ExpectMessage(const QString& fragment, QMessageBox::StandardButton answer = QMessageBox::Ok);

    /// A file dialog; the path is chosen, or the dialog cancelled when it is empty.
    void ExpectFileDialog(const QString& path);

    /// A dialog of that class. `drive` closes it, or leaves one that closes itself.
    template <typename Dialog = QDialog>
    void Expect(std::type_identity_t<std::function<void(Dialog&)>> drive)
    {
        m_expected.push_back({typeid(Dialog).name(), [drive](QDialog& dialog) {
                                  auto* expected = dynamic_cast<Dialog*>(&dialog);
                                  if (expected)
                                      drive(*expected);
                                  return expected != nullptr;
                              }});
    }

    /// From now on a dialog that was not expected goes to `drive` instead of failing the test.
    void Otherwise(std::function<void(QDialog&)> drive) { m_otherwise = std::move(drive); }

    /// Whether every expected dialog has come.
    bool Finished() const { return m_expected.empty(); }

    /// The text of each message box so far.
    const QStringList& Messages() const { return m_messages; }
    /// The texts of the notices that showed while the program waited, such as for the PLC. They ask nothing, so the
    /// script lets them be.
    const QStringList& Waits() const { return m_waits; }

private:
    struct tagExpectation
    {
        QString description;
        /// False when the dialog is not the expected one.
        std::function<bool(QDialog&)> answer;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QDialog& dialog);

    std::deque<tagExpectation> m_expected;
    std::function<void(QDialog&)> m_otherwise;
    QStringList m_messages;
    QStringList m_waits;
    CDialogScript* m_outer;
};
