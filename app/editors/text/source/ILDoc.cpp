#include "app/editors/text/source/ILDoc.h"

#include "app/editors/text/source/TextBaseView.h"
#include "app/framework/SettingDefaults.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/ILFileData.h"

namespace {

AddressWay WayFor(bool symbols)
{
    return symbols ? AddressWay::Symbols : AddressWay::Addresses;
}

} // namespace

void CILDoc::SetFileData(std::shared_ptr<CProFileData> data)
{
    CTextBaseDoc::SetFileData(std::move(data));
    Services().module.GetDataCenter().SetLVTData(GetLVTData());
    if (CLocalVariableView* table = GetLVTView())
        table->SetLVTData(GetLVTData());

    m_way = static_cast<CILFileData&>(Data()).GetAddressWay();
    if (m_way != WayFor(IsShowingSymbols()))
        SetAddressingWay(IsShowingSymbols());
}

void CILDoc::UpdateFileData()
{
    // Only to record the way: the text is about to be replaced by the editor's.
    if (!IsCrypted())
        static_cast<CILFileData&>(Data()).SetAddressWay(m_way, nullptr);
    CTextBaseDoc::UpdateFileData();
}

void CILDoc::SetAddressingWay(bool symbols)
{
    if (IsCrypted())
        return;
    m_way = WayFor(symbols);
    UpdateLVTView();
    ConvertOperandDisplay();
    View().Refresh();
}

void CILDoc::InsertTreeInstruction(const QString& text)
{
    CTextBaseView& view = View();
    if (IsCrypted() || IsLockedByMonitor())
        return;
    view.ReplaceRange(view.Caret(), view.Caret(), text + u' ');
    view.Send(CTextBaseView::SCI_GOTOPOS, view.Send(CTextBaseView::SCI_GETTARGETEND));
}

void CILDoc::ConvertOperandDisplay()
{
    CTextBaseView& view = View();
    CILFileData converted;
    *converted.GetLVTData() = *GetLVTData();
    converted.SetText(view.GetText());
    if (!converted.SetAddressWay(m_way, Services().module.GetDataCenter().GetGVTData(), true))
        return;

    // Names and addresses are two ways of showing one program, and the unit records its way when it is stored: a
    // unit that had no changes has none after this either.
    const bool unchanged = !IsModified();
    view.Load(converted.GetText(), view.GetMarks());
    if (unchanged)
        view.SetSavePoint();
}
