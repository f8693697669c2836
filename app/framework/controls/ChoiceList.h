#pragma once

#include <QComboBox>

/// A drop-down list that chooses, while it is closed, the item that the typed text names, or else the first item that
/// the text begins; a list of ON and OFF also takes 1 and 0. Backspace takes the last character back; any other key
/// starts the typing anew.
class CChoiceList : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    /// Starts the typing with `text`.
    void TypeText(const QString& text);
    /// The next character typed begins a new text.
    void ForgetTyping();
    /// Something has been typed that no item begins with, so the item shown is not the one meant.
    bool TypedNothingKnown() const { return m_namesNothing; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChooseTyped();

    QString m_typed;
    bool m_namesNothing = false;
};
