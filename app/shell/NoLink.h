/*
 * Stands in for a link without communicating: connecting and password checks fail, the
 * configuration is a value-initialised one, no upload password is known, and whatever is set,
 * remembered or reported is dropped.
 */
#pragma once

#include "app/services/Online.h"

/// The link of a program that reaches no PLC.
class CNoLink : public IPlcLink
{
public:
    bool ConnectPLC() override { return false; }
    __CommConfigInfo_struct GetCommConfig() const override { return {}; }
    void SetCommConfig(const __CommConfigInfo_struct&) override {}
    void SaveCommConfig() override {}
    bool VerifyPLCPassword() override { return false; }
    std::optional<QString> GetUploadPassword() const override { return {}; }
    void RememberUploadPassword(const QString&) override {}
    void ReportCommResult(__EnumCommResult, const QString&, const QStringList&) override {}
};
