#pragma once

#include "app/editors/text/source/TextBaseDoc.h"
#include "datamodel/core/variables/Symbols.h"

/// A program unit written as an instruction list.
class CILDoc : public CTextBaseDoc
{
    Q_OBJECT

public:
    using CTextBaseDoc::CTextBaseDoc;

    /// How the editor writes operands now.
    AddressWay GetAddressWay() const { return m_way; }

    void SetFileData(std::shared_ptr<CProFileData> data) override;
    void UpdateFileData() override;
    void SetAddressingWay(bool symbols) override;
    void InsertTreeInstruction(const QString& text) override;

private:
    void ConvertOperandDisplay();

    AddressWay m_way = AddressWay::Addresses;
};
