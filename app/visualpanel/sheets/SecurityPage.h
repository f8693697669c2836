#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class CDlgElementAddressCtrl;
class QCheckBox;
class QGroupBox;
class QRadioButton;

/// Whether the object is enabled and whether it is visible: each a fixed value or a PLC bit. Only what the object's
/// kind can follow is editable.
class CDlgControlSecurity : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgControlSecurity(CDlgTabSheet& sheet, CControl& object);

    bool Validate(bool checkOnly) override;

private:
    /// One of the two settings.
    struct tagState
    {
        QRadioButton* fixed;
        QRadioButton* followsElement;
        QCheckBox* value;
        CDlgElementAddressCtrl* element;
    };

    tagState MakeState(QGroupBox* group, const QString& name, const QString& fixedText, const QString& elementText,
                       const QString& valueText);
    static void ApplyMode(const tagState& state);
    /// The element while the state follows one; false, with the message shown, when it is not valid.
    bool CheckElement(const tagState& state, const QString& message, QString& tag);

    CControl& m_object;
    tagState m_enable;
    tagState m_visible;
};
