/*
 * Declares the instruction list's view, which plugs into the text view mostly through private
 * overrides: the base class decides when a line is styled, verified or formatted, and this class
 * decides how.
 */
#pragma once

#include "app/editors/text/source/TextBaseView.h"

class CACListBox;
class CILDoc;

/// The editor of an instruction list.
class CILView : public CTextBaseView
{
    Q_OBJECT

public:
    explicit CILView(CILDoc& document);

    ViewKind GetViewKind() const override { return ViewKind::IL; }
    void OnActivated() override;

private:
    std::vector<tagStyledWord> StyleLine(const QString& line) const override;
    bool VerifyLine(const QString& line, QString& message, tagCompileResult& result) override;
    QString FormatLine(const tagCompileResult& result) const override;
    QStringList BuildPrintHeader() override;
    void ShowContextMenu(QPoint position) override;
    void OnLineTyped() override;
    void OnTypingEnded() override;

    bool ShowsSymbols() const;
    TextStyle GetWordStyle(const QString& word) const;
    TextStyle FirstOperandStyle(QStringView mnemonic, const QString& operand) const;
    TextStyle SymbolStyle(const QString& word) const;
    QStringList SearchableWords() const;
    void InsertCompletion();
    void ShowHelp();

    // Kept in its own type, for the address way, the local variables and the placement check.
    CILDoc& m_document;
    // OnLineTyped fills it, OnTypingEnded hides it, and its accepted signal runs InsertCompletion.
    CACListBox* m_completion;
};
