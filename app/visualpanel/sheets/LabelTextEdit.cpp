#include "app/visualpanel/sheets/LabelTextEdit.h"

#include "datamodel/core/TextFunctions.h"

CLabelTextEdit::CLabelTextEdit(const QString& objectName)
{
    setObjectName(objectName);
    setTabChangesFocus(true);
}

void CLabelTextEdit::ShowText(const QString& stored)
{
    m_shown = StringLFtoCRLF(stored);
    setPlainText(QString(m_shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_shownRaw = document()->toRawText();
}

QString CLabelTextEdit::StoredText() const
{
    // The plain text would turn no-break spaces into spaces; the raw one parts lines by separators.
    QString text = document()->toRawText();
    if (text == m_shownRaw)
        return m_shown;
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return StringLFtoCRLF(text);
}
