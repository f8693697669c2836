#pragma once

#include "app/editors/text/source/TextBaseCtrl.h"
#include "app/editors/text/source/TextPrintJob.h"
#include "app/editors/text/source/TextSearch.h"
#include "app/editors/text/source/TextStyles.h"
#include "app/framework/documents/MDIDocument.h"

class CVerifier;

enum class Validation { VerifyOnly, Reformat };

/// What the editors of both languages share. A line is verified and laid out when the caret leaves it; one that fails
/// stays as it was typed, marked, and tells why when the mouse rests on it.
class CTextBaseView : public CTextBaseCtrl, public CEditorView
{
    Q_OBJECT

public:
    /// The caret and the view stay where they were, as far as the new text allows.
    void Load(const QString& text, const std::vector<tagMarker>& marks);
    bool ValidateLine(int line, Validation validation);
    void GotoLine(int line);
    /// Read-only while the unit is locked by its password or by monitoring.
    void UpdateReadOnly();
    CTextPrintJob PrintJob() { return {*this, BuildPrintHeader()}; }

    void Refresh() override;
    void OnActivated() override;
    void OnFindRequest(const tagFindRequest& request) override;
    void GotoPosition(const tagUnitPosition& position) override;
    QString GetPositionText() const override;

protected:
    CTextBaseView(CMDIDocument& document, tagColor addressColor);

    const tagServices& Services() const { return GetDocument().Services(); }

    /// The words and the comment of a line without an error mark, in order; what lies between them is plain.
    virtual std::vector<tagStyledWord> StyleLine(const QString& line) const = 0;
    /// `message` tells why a line fails.
    virtual bool VerifyLine(const QString& line, QString& message, tagCompileResult& result) = 0;
    virtual QString FormatLine(const tagCompileResult& result) const = 0;
    virtual QStringList BuildPrintHeader() { return {}; }
    virtual void ShowContextMenu(QPoint position) = 0;
    /// Characters were typed into the caret's line or deleted from it.
    virtual void OnLineTyped() {}
    /// The caret left its line, or the text changed by other means than typing.
    virtual void OnTypingEnded() {}

    static bool VerifyWith(CVerifier* verifier, const QString& line, QString& message, tagCompileResult& result);
    /// With the editing, bookmark and find commands. It deletes itself when it closes.
    QMenu& CreateContextMenu();

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void AddEditCommands();
    void AddNavigationCommands();
    void Paste();
    void UndoOrRedo(unsigned message);
    void Type(const std::function<void()>& edit);
    void GotoBookmark(bool forward);
    void AskForLine();

    void FindNext(const tagFindRequest& request);
    void Replace(const tagFindRequest& request);
    void ReplaceAll(const tagFindRequest& request);
    void MoveFindSheetAside() const;

    void FollowCaret();
    void ShowErrorTip(int position);
    void StyleUpTo(int position);
    void RestyleLine(int line);
    std::vector<tagStyledWord> StylesOf(int line, const QString& text) const;

    CTextSearch m_search{*this};
    int m_caretLine = 0;
    /// Off after an undo or redo, or leaving the line would lay it out again and so take the redo steps away.
    bool m_reformatOnLeave = true;
};
