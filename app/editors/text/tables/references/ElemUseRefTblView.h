#pragma once

#include "app/editors/text/tables/references/RefTblView.h"

/// How often each element of one class is used: a row for every ten addresses (eight of X and Y), a column for every
/// last digit.
class CElemUseRefTblView : public CRefTblView
{
    Q_OBJECT

public:
    explicit CElemUseRefTblView(CElemUseRefTblDoc& document);

    ViewKind GetViewKind() const override { return ViewKind::ElementUse; }

protected:
    void ReadReferences() override { RebuildUsedMap(); }
    void FillGrid() override;

private:
    void RebuildUsedMap();
};
