#pragma once

#include "app/editors/ladder/document/LDDoc.h"

#include <QDialog>

class QLayout;

/// The base of the dialogs that put an instruction at the ladder's cursor. They end with OK only once the document
/// has taken it.
class CEntryDialog : public QDialog
{
    Q_OBJECT

public:
    /// Up to the text's first line break.
    void SetCaption(const QString& text) { setWindowTitle(text.section(u'\n', 0, 0)); }

protected:
    enum class Placing { Insert, Replace };

    CEntryDialog(CLDDoc& document, QWidget* parent) : QDialog(parent), m_document(document)
    {
        setProperty("answersHelpKey", true);
    }

    CLDDoc& Document() const { return m_document; }
    const tagServices& Services() const { return m_document.Services(); }

    /// Puts the content above OK, Cancel and Help.
    void SetContent(QLayout* content);
    /// The instruction that Help and F1 explain; empty for the page on entering instructions.
    virtual QString HelpInstruction() const = 0;

    /// The operands of the line in address form; none when it does not verify.
    QStringList VerifiedOperands(const QString& line) const;
    /// Verifies the line and hands it to the document. A refusal has been shown.
    bool Place(const QString& line, Placing placing = Placing::Insert);
    void ReportIncomplete();

    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnHelp() const;

    CLDDoc& m_document;
};
