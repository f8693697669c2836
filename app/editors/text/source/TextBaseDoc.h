#pragma once

#include "app/framework/documents/MDIDocument.h"

class CTextBaseView;
class CTextFileBase;

/// A unit that is a text. While its window is open the text lives in the view, and reaches the unit's data only
/// through UpdateFileData.
class CTextBaseDoc : public CMDIDocument
{
    Q_OBJECT

public:
    using CMDIDocument::CMDIDocument;

    void SetFileData(std::shared_ptr<CProFileData> data) override;
    void UpdateFileData() override;
    bool IsCrypted() const override { return m_showsLockedText; }
    bool IsModified() const override;
    void SetModifiedFlag(bool modified = true) override;
    void SetMonitorMode(bool monitoring) override;
    void OnCloseDocument() override;

protected:
    CTextBaseView& View() const;
    CTextFileBase& Data() const;

private:
    /// What the view was loaded with, not what the unit is now: a view that shows the notice must never be stored.
    bool m_showsLockedText = false;
};

/// The data block needs nothing beyond the text.
using CDBDoc = CTextBaseDoc;
