#pragma once

#include "catalogue/records/FileProp.h"
#include "compiler/CompileBase.h"
#include "compiler/CompileEvents.h"

enum class ConversionKind { LDToIL = 0, LDToSFC = 1, SFCToIL = 2, SFCToLD = 3, ILToLD = 4, ILToSFC = 5 };

/// Writes a program unit in another language, with its local variables and password, to the file at UnitFilePath.
/// The unit itself stays as it is. It ends with a CConvertFinishedEvent.
class CConverter final : public CCompileBase
{
    Q_DECLARE_TR_FUNCTIONS(CConverter)

public:
    CConverter(QObject* window, CDataCenter& dataCenter, ConversionKind kind, bool showSymbols)
        : CCompileBase(window, dataCenter), m_kind(kind), m_showSymbols(showSymbols)
    {}

    void SetFileProperty(const tagFileProp& unit) { m_unit = unit; }

private:
    std::unique_ptr<QEvent> Run(CDataCenter& dataCenter) override;

    ConversionKind m_kind;
    bool m_showSymbols;
    tagFileProp m_unit;
};
