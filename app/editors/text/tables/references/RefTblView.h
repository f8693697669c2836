#pragma once

#include "app/editors/text/tables/references/RefTblDoc.h"
#include "app/framework/grid/GridFormView.h"
#include "catalogue/records/SeriesTraits.h"

class CElemClassTabs;

/// A read-only table of the cross references, with a tab and a sort direction for each class of elements.
class CRefTblView : public CGridEditorView<>
{
public:
    void OnInitialUpdate() override { Refresh(); }
    void OnCompileFinished(CompileScope, bool) override { Refresh(); }
    void Refresh() override;

protected:
    /// The series' trait `hasUTab` tells whether the table shows the U tab.
    CRefTblView(CRefTblDoc& document, HelpContext help, bool tagSeriesTraits::*hasUTab);

    /// Takes from the cross references what FillGrid needs.
    virtual void ReadReferences() = 0;
    virtual void FillGrid() = 0;

    SortSetting GetSortSetting(int column) const override;
    void RefreshPage() override;
    bool IsReport() const override { return true; }
    bool IsCellEditable(int, int) const override { return false; }

    CCRTFileData* GetCRTData() const { return m_references.GetCRTData(); }
    ElemClass SelectedClass() const;
    /// Replaces all rows by new ones, in the colour of what cannot be edited.
    void ReplaceRows(int count, const std::function<void(int row)>& fillRow);

private:
    void ShowSelectedClass();

    CRefTblDoc& m_references;
    CElemClassTabs* m_tabs;
    bool tagSeriesTraits::*m_hasUTab;
    std::array<bool, ElemClassCount> m_ascending;
};
