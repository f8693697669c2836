#pragma once

#include <QPlainTextEdit>

/// The box in which a label's text is edited. It shows the stored text with its lines apart, and gives back what it
/// was shown, character for character, while it holds that text: only an edit rewrites a no-break space, a lone CR or
/// a line separator of the stored text. An edited text keeps its no-break spaces and separates its lines with CR LF.
class CLabelTextEdit : public QPlainTextEdit
{
public:
    explicit CLabelTextEdit(const QString& objectName);

    /// Shows a stored text, whose line feeds without a carriage return before them count as CR LF.
    void ShowText(const QString& stored);
    /// The text to store.
    QString StoredText() const;

private:
    QString m_shown;
    /// What the box made of it.
    QString m_shownRaw;
};
