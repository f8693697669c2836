/*
 * Carries a text between a unit's data and its view. SetFileData loads the view and makes that
 * state the save point; until UpdateFileData writes text and marks back, the view holds the newer
 * state. So IsModified asks both the document's flag and the view, and a view loaded with the
 * locked notice neither counts as modified nor is stored.
 */
#include "app/editors/text/source/TextBaseDoc.h"

#include "app/editors/text/source/TextBaseView.h"

namespace {

std::vector<tagMarker> StoredMarks(const CTextFileBase& data)
{
    std::vector<tagMarker> marks;
    for (int index = 0; data.IsCurrentVersion() && index < data.MarkerCount(); ++index)
        marks.push_back(data.GetMarker(index));
    return marks;
}

} // namespace

void CTextBaseDoc::SetFileData(std::shared_ptr<CProFileData> data)
{
    CMDIDocument::SetFileData(std::move(data));
    m_showsLockedText = Data().IsDataCrypted();
    if (m_showsLockedText)
        View().Load(LockedNotice(), {});
    else
        View().Load(Data().GetText(), StoredMarks(Data()));
    // Needed after loading, because restored bookmarks differ from the last saved ones and would
    // count as a change.
    View().SetSavePoint();
    SetMonitorMode(Services().state.IsMonitoring());
}

void CTextBaseDoc::UpdateFileData()
{
    if (IsCrypted())
        return;
    CTextBaseView& view = View();
    // A line is otherwise checked only when the caret leaves it, so its error mark could be out of
    // date here.
    view.ValidateLine(view.CaretLine(), Validation::VerifyOnly);
    Data().SetText(view.GetText());
    for (const tagMarker& mark : view.GetMarks())
        Data().AddMarker(mark.line, mark.kind);

    // Still modified until DoFileSave, or the unit's cross references would never follow.
    if (view.IsModified())
        SetModifiedFlag(true);
    view.SetSavePoint();
    Services().project.SetModifiedFlag(true);
}

bool CTextBaseDoc::IsModified() const
{
    return !IsCrypted() && (CMDIDocument::IsModified() || (GetMainView() && View().IsModified()));
}

void CTextBaseDoc::SetModifiedFlag(bool modified)
{
    CMDIDocument::SetModifiedFlag(modified);
    if (GetFileData())
        GetFileData()->SetDataModified(modified);
}

void CTextBaseDoc::SetMonitorMode(bool)
{
    View().UpdateReadOnly();
    SetLVTMonitorState(View().IsReadOnly());
}

void CTextBaseDoc::OnCloseDocument()
{
    if (IsModified())
        UpdateFileData();
}

CTextBaseView& CTextBaseDoc::View() const
{
    return static_cast<CTextBaseView&>(*GetMainView());
}

CTextFileBase& CTextBaseDoc::Data() const
{
    return static_cast<CTextFileBase&>(*GetFileData());
}
