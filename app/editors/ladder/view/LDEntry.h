#pragma once

#include "app/editors/ladder/view/DlgLDInsInput.h"
#include "catalogue/records/CompileResult.h"

#include <QCoreApplication>

class CLDView;

/// The ways by which an element gets into the ladder at the cursor: the input line and the entry dialogs.
class CLDEntry
{
    Q_DECLARE_TR_FUNCTIONS(CLDEntry)

public:
    explicit CLDEntry(CLDView& view);

    /// A letter begins an instruction, and "/" a comment line.
    void OnCharacter(QChar character);
    void EditElementAtCursor();
    void OpenInstructionInput(CDlgLDInsInput::Mode mode, const QString& text);
    void PlaceInputLine();
    void CloseInputLine() { m_inputLine->Close(); }

    /// At once when the kind has no operands, else through its dialog.
    void InsertElement(ElemKind kind);
    void InsertCall();
    /// The dialog that suits the line's first word, filled with the line.
    void OpenEntryDialogForText(const QString& text);

    bool HasRoomForCommentLine() const;
    void InsertCommentLine();

    bool CanEditElementComments() const;
    void EditElementComments();

private:
    bool CheckPlacement(ElemKind kind, bool report) const;
    void OpenDialog(ElemKind kind, const QString& text);
    std::optional<QString> AskForComment(const QString& text);
    /// With a line it changes the call at the cursor.
    void OpenCallDialog(const QString& line);

    CLDView& m_view;
    CDlgLDInsInput* m_inputLine;
};
