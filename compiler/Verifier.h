#pragma once

#include "catalogue/records/CompileResult.h"

enum class VerifyMode {
    /// Without side effects.
    CheckOnly = 0,
    /// Also records, under the current file, the elements that the instruction uses without naming them.
    RecordPassiveElements = 3,
};

/// Checks single lines for the editors. It files no messages: the caller shows the result's errors.
class CVerifier
{
public:
    virtual ~CVerifier() = default;

    virtual bool ExecuteVerify(const QString& line, tagCompileResult& result,
                               VerifyMode mode = VerifyMode::CheckOnly) = 0;
};
