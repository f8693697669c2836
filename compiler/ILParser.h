#pragma once

#include "compiler/Verifier.h"

class CDataCenter;

/// Verifies lines of an instruction list against the data centre's model, current local variables and global ones.
class CILParser : public CVerifier
{
public:
    explicit CILParser(CDataCenter& dataCenter) : m_dataCenter(dataCenter) {}

    void SetCurrentCompileFile(const QString& name) { m_currentFile = name; }
    bool ExecuteVerify(const QString& line, tagCompileResult& result, VerifyMode mode = VerifyMode::CheckOnly) override;

private:
    CDataCenter& m_dataCenter;
    QString m_currentFile;
};
