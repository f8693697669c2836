#include "tests/support/DialogScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTimer>

namespace {

constexpr std::chrono::seconds LongestOpenTime{60};

CDialogScript* newestScript = nullptr;

QString Describe(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return QString("%1 \"%2\"").arg(dialog.metaObject()->className(), box ? box->text() : dialog.windowTitle());
}

void FailAndClose(QDialog& dialog, const QString& reason)
{
    ADD_FAILURE() << reason << ": " << Describe(dialog);
    dialog.QDialog::done(QDialog::Rejected);
    dialog.hide(); // Also ends a dialog that refuses to close.
}

} // namespace

CDialogScript::CDialogScript() : m_outer(std::exchange(newestScript, this))
{
    qApp->installEventFilter(this);
}

CDialogScript::~CDialogScript()
{
    newestScript = m_outer;
    for (const tagExpectation& expectation : m_expected)
        ADD_FAILURE() << "An expected dialog never came: " << expectation.description;
}

void CDialogScript::ExpectMessage(const QString& fragment, QMessageBox::StandardButton answer)
{
    m_expected.push_back({QString("message \"%1\"").arg(fragment), [fragment, answer](QDialog& dialog) {
                              auto* box = qobject_cast<QMessageBox*>(&dialog);
                              if (!box || !box->text().contains(fragment) || !box->button(answer))
                                  return false;
                              box->button(answer)->click();
                              return true;
                          }});
}

void CDialogScript::ExpectFileDialog(const QString& path)
{
    Expect<QFileDialog>([path](QFileDialog& dialog) {
        if (path.isEmpty())
            return dialog.reject();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
}

bool CDialogScript::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || newestScript != this)
        return false;
    if (auto* wait = qobject_cast<QProgressDialog*>(watched); wait && wait->objectName() == "waitForPlc") {
        m_waits.append(wait->labelText());
        return false;
    }
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
        QTimer::singleShot(0, this, [this, dialog = QPointer(dialog)] {
            if (dialog)
                Answer(*dialog);
        });
    }
    return false;
}

void CDialogScript::Answer(QDialog& dialog)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
        m_messages.append(box->text());
    if (m_expected.empty() && m_otherwise)
        Expect(m_otherwise);
    if (m_expected.empty())
        return FailAndClose(dialog, "Unexpected dialog");

    auto* watchdog = new QTimer(&dialog);
    watchdog->callOnTimeout(&dialog, [&dialog] { FailAndClose(dialog, "The dialog stayed open"); });
    connect(&dialog, &QDialog::finished, watchdog, &QTimer::stop);
    watchdog->start(LongestOpenTime);

    const tagExpectation expectation = std::move(m_expected.front());
    m_expected.pop_front();
    try {
        if (!expectation.answer(dialog))
            FailAndClose(dialog, "Expected " + expectation.description + ", but got");
    } catch (const std::exception& error) {
        FailAndClose(dialog, error.what());
    }
}
