#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class CStateSelector;

/// A page that shows one of the object's states at a time, chosen with its state selector. The selector follows the
/// number of states that another page of the sheet announces with PageNotification::StateCountChanged.
class CDlgStatePage : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgStatePage(CDlgTabSheet& sheet, const QString& caption);

    void OnSiblingChanged(int code, int value) override;

protected:
    CStateSelector* const m_states;
};
