#pragma once

#include "catalogue/records/FileProp.h"

#include <QByteArray>

#include <span>

class CDataCenter;

/// Tells whether the project's user-code file still matches the project.
class CVerifyFile
{
public:
    explicit CVerifyFile(const CDataCenter* dataCenter) : m_dataCenter(dataCenter) {}

    /// A digest of all that a compile reads; the compiler stores it in the user-code file.
    static QByteArray Fingerprint(std::span<const tagFileProp> files);

    /// Also true without a readable user-code file.
    bool IsProjectChange(std::span<const tagFileProp> files) const;

private:
    const CDataCenter* m_dataCenter;
};
