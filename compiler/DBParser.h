#pragma once

#include "compiler/Verifier.h"

class CDataCenter;

/// Verifies lines of the data block against the data centre's model.
class CDBParser : public CVerifier
{
public:
    explicit CDBParser(CDataCenter& dataCenter) : m_dataCenter(dataCenter) {}

    bool ExecuteVerify(const QString& line, tagCompileResult& result, VerifyMode mode = VerifyMode::CheckOnly) override;

private:
    CDataCenter& m_dataCenter;
};
