/*
 * Adds an inner ladder to the common cell data where the kind calls for one; constructors and
 * destructor are defined elsewhere because the ladder's type is only forward-declared here.
 */
#pragma once

#include "datamodel/program/sfc/SFCElementBase.h"

/// A step, ladder block, transition, jump or reset.
class CSFCElement final : public CSFCElementBase
{
public:
    CSFCElement(SFCKind kind, tagElemPosition position, const QString& address = {});
    CSFCElement(const CSFCElement& other);
    ~CSFCElement() override;

    // Ladder blocks, jumps and resets let no flow out below.
    bool IsDownConnectable() const override { return IsStep() || GetType() == SFCKind::Transition; }
    CLDFileData* GetLDData() const override { return m_ladder.get(); }
    void Serialize(CArchive& archive) override;

private:
    SFCElementPtr Clone() const override { return std::make_shared<CSFCElement>(*this); }

    std::unique_ptr<CLDFileData> m_ladder;
};
