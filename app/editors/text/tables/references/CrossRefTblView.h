#pragma once

#include "app/editors/text/tables/references/RefTblView.h"
#include "datamodel/core/units/CRTFileData.h"

/// Every place where the programs use an element of one class. A double click goes there.
class CCrossRefTblView : public CRefTblView
{
    Q_OBJECT

public:
    enum Column { NumberColumn, ElementColumn, ProgramColumn, ContextColumn, PositionColumn };

    explicit CCrossRefTblView(CCrossRefTblDoc& document);

    ViewKind GetViewKind() const override { return ViewKind::CrossReference; }

protected:
    void ReadReferences() override { SplitRefsByType(); }
    void FillGrid() override;
    void OnGridDblClick(int row, int column) override;
    SortSetting GetSortSetting(int column) const override;
    void RefreshPage() override;

private:
    static QString PositionText(const CCRTRefItem& use);

    void SplitRefsByType();
    const std::vector<CCRTRefItem>& SelectedUses() const { return m_uses.at(static_cast<size_t>(SelectedClass())); }
    QString SymbolOf(const QString& element) const;

    /// Copies, since saving a program replaces its cross references.
    std::array<std::vector<CCRTRefItem>, ElemClassCount> m_uses;
};
