#include "app/editors/ladder/document/LDDoc.h"

#include "app/editors/ladder/document/LDBlocks.h"
#include "app/editors/ladder/document/LDClip.h"
#include "app/editors/ladder/document/LDPaster.h"
#include "app/editors/ladder/document/LDPlacement.h"
#include "app/editors/ladder/document/LadderView.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/ClipboardFormats.h"
#include "app/framework/controls/WaitCursor.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"

void CLDDoc::Report(LDRefusal refusal) const
{
    Services().prompts.Warn(RefusalText(refusal));
}

bool CLDDoc::AcceptsInstruction(const tagCompileResult& result, bool report) const
{
    QString error;
    return CheckInstructionPlacement(result, report, m_context, error);
}

bool CLDDoc::CheckPlacement(ElemKind kind, tagElemPosition position, bool overwrite, bool report) const
{
    if (!GetEditData())
        return false;
    const std::optional<LDRefusal> fault = FindPlacementFault(*GetEditData(), kind, position, overwrite);
    if (fault && report)
        Report(*fault);
    return !fault;
}

bool CLDDoc::CheckReplaceCategory(const tagCompileResult& result, ElemKind existingKind) const
{
    const std::optional<LDRefusal> fault = FindReplacementFault(result.Kind, existingKind);
    if (fault)
        Report(*fault);
    return !fault;
}

tagElemPosition CLDDoc::CursorPos() const
{
    const tagElemPosition cursor = GetLDView() ? GetLDView()->GetCursorPos() : tagElemPosition{0, 0};
    return {std::clamp(cursor.Row, 0, CLDElement::LastRow), std::clamp(cursor.Column, 0, CLDElement::LastColumn)};
}

void CLDDoc::AdvanceCursor(tagElemPosition from, bool down) const
{
    if (ILadderView* view = GetLDView()) {
        view->SetCursorPos(from, false);
        view->AdvanceCursorAfterInsert(down);
    }
}

tagLDInsertOptions CLDDoc::GetInsertOptions(LDInsertMode mode) const
{
    const bool aligns = GetLDView() && CConfigPersist::ReadNumber(Setting::LDAutoFormat) != 0;
    return {mode, IsShowingSymbols(), aligns ? GetLDView()->GetAlignColumns() : 0};
}

bool CLDDoc::InsertAtCursor(const tagCompileResult& result)
{
    const bool overwrite = Services().environment.GetOverwriteMode();
    return InsertAtCursor(result, overwrite ? LDInsertMode::Overwrite : LDInsertMode::Insert);
}

bool CLDDoc::InsertAtCursor(const tagCompileResult& result, LDInsertMode mode)
{
    if (result.Kind == ElemKind::VerticalLine)
        return InsertVerticalLine();
    if (result.Kind == ElemKind::Comment)
        return InsertCommentLine(result.Name);
    return InsertAt(CursorPos(), result, mode);
}

bool CLDDoc::InsertAt(tagElemPosition position, const tagCompileResult& result, LDInsertMode mode)
{
    tagLDInsertion insertion;
    Edit([&](CLDEdit& edit) {
        if (AcceptsInstruction(result, true))
            insertion = CLDInserter(edit).Insert(result, position, GetInsertOptions(mode));
    });
    if (insertion.refusal)
        Report(*insertion.refusal);
    if (insertion.element)
        AdvanceCursor(insertion.element->GetPosition(), false);
    return insertion.element != nullptr;
}

bool CLDDoc::InsertVerticalLine()
{
    if (!GetEditData() || !IsEditable())
        return false;
    std::optional<LDRefusal> refusal;
    Edit([&](CLDEdit& edit) { refusal = CLDInserter(edit).InsertVerticalLine(CursorPos()); });
    if (refusal)
        Report(*refusal);
    else
        AdvanceCursor(CursorPos(), true);
    return !refusal;
}

bool CLDDoc::InsertCommentLine(const QString& text)
{
    const int row = CursorPos().Row;
    if (!GetEditData() || !IsEditable())
        return false;
    if (const std::optional<LDRefusal> refusal = FindCommentLineFault(*GetEditData(), row)) {
        Report(*refusal);
        return false;
    }
    if (RowHasElement(row))
        Edit([&](CLDEdit& edit) { edit.OpenRows(row, 1); });
    if (!Edit([&](CLDEdit& edit) { CLDInserter(edit).InsertCommentLine(row, text); }))
        return false;
    AdvanceCursor({row, 0}, false);
    return true;
}

bool CLDDoc::ModifyAtCursor(const tagCompileResult& result)
{
    const LDElementPtr element = GetElemCovering(CursorPos());
    if (!element)
        return GetEditData() && (result.Kind == ElemKind::Comment || AcceptsInstruction(result, true));
    if (result.Kind != ElemKind::Comment)
        return InsertAt(element->GetPosition(), result, LDInsertMode::Modify);
    if (element->GetType() == ElemKind::Comment)
        return Edit([&](CLDEdit& edit) { edit.SetText(element, result.Name); });
    Report(LDRefusal::CannotReplace);
    return false;
}

bool CLDDoc::ChangeContactKind(ElemKind kind)
{
    const LDElementPtr contact = GetElemByPos(CursorPos());
    if (!contact || !IsContactKind(contact->GetType()) || !IsContactKind(kind))
        return false;
    tagCompileResult result;
    if (VerifyLine(CLDElement(kind, {}, contact->GetText()).GetWholeInstruction(), result))
        return InsertAtCursor(result, LDInsertMode::Overwrite);
    ReportVerifyError(result);
    return false;
}

void CLDDoc::ReportVerifyError(const tagCompileResult& result) const
{
    if (result.Errors.empty()) {
        Report(LDRefusal::NoVerifier);
        return;
    }
    const tagVerifyError& error = result.Errors.front();
    CErrorCenter::AddMessage({.Code = error.Code, .Level = MessageLevel::MessageBox}, error.Text, qint64{error.Number});
}

void CLDDoc::InsertTreeInstruction(const QString& text)
{
    if (ILadderView* view = GetLDView())
        view->OpenEntryDialogAtCursor(text);
}

bool CLDDoc::DeleteBlock(const tagLDCellBlock& block)
{
    const CWaitCursor waiting;
    return Edit([&](CLDEdit& edit) { ClearBlock(edit, block); });
}

bool CLDDoc::DeleteHorizontalLine(tagElemPosition position)
{
    const LDElementPtr element = GetElemByPos(position);
    return element && element->GetType() == ElemKind::HorizontalLine &&
           Edit([&](CLDEdit& edit) { edit.RemoveElement(position); });
}

bool CLDDoc::DeleteVerticalLine(tagElemPosition position)
{
    return Edit([&](CLDEdit& edit) { edit.RemoveVerticalLine(position); });
}

bool CLDDoc::DeleteRows(int firstRow, int lastRow)
{
    const CWaitCursor waiting;
    lastRow = std::min(lastRow, GetMaxElemRow());
    return firstRow >= 0 && firstRow <= lastRow && Edit([&](CLDEdit& edit) { RemoveRows(edit, firstRow, lastRow); });
}

bool CLDDoc::InsertRow(int row)
{
    const CWaitCursor waiting;
    return row >= 0 && row <= GetMaxElemRow() && GetMaxElemRow() < CLDElement::LastRow &&
           Edit([&](CLDEdit& edit) { OpenRow(edit, row); });
}

bool CLDDoc::CopyBlock(const tagLDCellBlock& block) const
{
    if (!GetEditData() || IsCrypted())
        return false;
    const tagLDClip clip = tagLDClip::CopyOf(*GetEditData(), block);
    if (clip.elements.empty() || CClipboard().SetData(ClipboardFormat::Ladder, clip.ToBytes()))
        return true;
    Report(LDRefusal::ClipboardFailed);
    return false;
}

bool CLDDoc::ClipboardHoldsLadder()
{
    return CClipboard::HasData(ClipboardFormat::Ladder);
}

bool CLDDoc::Paste(tagElemPosition target, bool insertRows)
{
    const std::optional<QByteArray> bytes = CClipboard::GetData(ClipboardFormat::Ladder);
    if (!bytes || !GetEditData() || !IsEditable())
        return false;
    const std::optional<tagLDClip> clip = tagLDClip::FromBytes(*bytes);
    if (!clip) {
        Report(LDRefusal::ClipUnreadable);
        return false;
    }
    CLDPaster paster(*this, *clip, target);
    if (!paster.Fits()) {
        Report(LDRefusal::ClipDoesNotFit);
        return false;
    }

    const bool opensRows = insertRows && !Services().environment.GetOverwriteMode();
    if (opensRows && SplitsRung(*GetEditData(), target.Row)) {
        Report(LDRefusal::RowsInsideRung);
        return false;
    }
    Edit([&](CLDEdit& edit) { paster.MakeRoom(edit, opensRows); });
    const bool pasted = Edit([&](CLDEdit& edit) { paster.PasteElements(edit); });
    if (ILadderView* view = GetLDView())
        view->SetCursorPos(paster.GetLastCell(), true);
    return pasted;
}

std::optional<tagElemPosition> CLDDoc::FindElement(tagElemPosition start, const tagLDQuery& query, bool forward) const
{
    const CWaitCursor waiting;
    return GetEditData() && !IsCrypted() ? FindInLadder(*GetEditData(), start, query, forward) : std::nullopt;
}

LDReplaceResult CLDDoc::ReplaceInElement(tagElemPosition position, const tagLDQuery& query, const QString& replacement)
{
    LDReplaceResult outcome = LDReplaceResult::NoMatch;
    if (const LDElementPtr element = GetElemByPos(position))
        Edit([&](CLDEdit& edit) { outcome = ReplaceIn(edit, element, query, replacement, true); });
    return outcome;
}

int CLDDoc::ReplaceAll(const tagLDQuery& query, const QString& replacement)
{
    const CWaitCursor waiting;
    int count = 0;
    Edit([&](CLDEdit& edit) {
        for (const LDElementPtr& element : edit.Ladder().GetElements())
            count += ReplaceIn(edit, element, query, replacement, false) == LDReplaceResult::Replaced;
    });
    return count;
}

LDReplaceResult CLDDoc::ReplaceIn(CLDEdit& edit, const LDElementPtr& element, const tagLDQuery& query,
                                  const QString& replacement, bool report)
{
    const QString line = ReplaceText(element->GetWholeInstruction(), query, replacement);
    if (line == element->GetWholeInstruction())
        return LDReplaceResult::NoMatch;

    tagCompileResult result;
    if (!VerifyLine(line, result)) {
        if (report)
            ReportVerifyError(result);
        return LDReplaceResult::Refused;
    }
    if (result.Name != element->GetInstructionName()) {
        if (report)
            Report(LDRefusal::InstructionWouldChange);
        return LDReplaceResult::Refused;
    }
    if (!AcceptsInstruction(result, report))
        return LDReplaceResult::Refused;
    edit.SetText(element, element->GetInsFromVerifyResult(result, IsShowingSymbols()));
    return LDReplaceResult::Replaced;
}

void CLDDoc::Format(int columns, FormatKind kind)
{
    CLDFileData* ladder = GetEditData();
    if (!ladder || ladder->IsEmpty() || IsCrypted())
        return;
    {
        const CWaitCursor waiting;
        if (CConfigPersist::ReadNumber(Setting::FormatDeletesLines) != 0)
            ladder->RemoveEmptyLines();
        ladder->FormatDisplay(columns);
        ActiveHistory().Clear();
    }
    // Saving here would write every other unsaved edit of the project too, which the user may still mean to discard.
    if (kind == FormatKind::Requested)
        Services().project.Save();
    RequestWatchRebuild();
    if (ILadderView* view = GetLDView())
        view->RefreshCursor(true, false, false);
}
