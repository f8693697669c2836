#pragma once

#include "catalogue/BaseQueryer.h"
#include "catalogue/records/FileProp.h"

#include <optional>
#include <vector>

namespace pugi {
class xml_document;
}

/// The description of a project of the old XML form.
class CCusProjectQueryer final : public CBaseQueryer
{
public:
    explicit CCusProjectQueryer(std::unique_ptr<pugi::xml_document> document);

    /// One entry for each node; nothing when one of them lacks an item. The file names are as the file gives them:
    /// check them before they become part of a path.
    std::optional<std::vector<tagFileProp>> GetFileList(const char* xpath) const;
    std::optional<QString> GetNodeTextByName(const char* xpath) const;
    /// Nothing, too, when the text is no unsigned number.
    std::optional<quint32> GetNodeNumberByName(const char* xpath) const;

private:
    ~CCusProjectQueryer() override;

    const std::unique_ptr<const pugi::xml_document> m_document;
};
