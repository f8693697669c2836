#pragma once

#include <QString>

#include <map>
#include <vector>

class CMDIDocument;

/// What the project asks of the windows and the link. An id whose item has no window is no error.
class IProjectHost
{
public:
    virtual ~IProjectHost() = default;

    /// Also those that are no item of the project, such as the ladder of a chart's element.
    virtual std::vector<CMDIDocument*> GetOpenDocuments() const = 0;
    /// Ends the editing of a cell, keeping what was typed.
    virtual void CommitGridEdit() = 0;

    virtual CMDIDocument* OpenFileById(int id) = 0;
    /// Closes the item's window or pane without asking, before it returns.
    virtual void CloseProjectItem(int id) = 0;
    /// Gives the item's document the caption and the data that its entry has now.
    virtual void RebindUnitDocument(int id) = 0;
    virtual void RenameProjectItem(int id, const QString& caption) = 0;
    /// Old id to new id, all at once: two units may have exchanged theirs. The entries have the new ones already.
    virtual void RenumberProjectItems(const std::map<int, int>& newIds) = 0;

    /// Closes every document and item pane without asking, before it returns.
    virtual void CloseAllWindows() = 0;
    virtual void RefreshWorkspace() = 0;
    /// Empties the project tree; the next RefreshWorkspace builds it anew.
    virtual void ClearWorkspace() = 0;

    virtual void CloseLink() = 0;
    /// Forgets the download password of the last project.
    virtual void ForgetPLCPassword() = 0;
};
