#pragma once

#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QDialog>

class CVisualPanelImageInfo;
class QLineEdit;

/// Asks for the id of an image state: of a new one, or the one that a state moves to. It guarantees that an accepted
/// id is 0 to 32767 and is either the given id or one that the image has no state for; it changes nothing itself.
class CDlgImageStateID : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NewState = -1;
    static constexpr int LargestStateID = CVisualPanelImageState::LargestID;

    /// `stateId` is the state's present id, or NewState.
    CDlgImageStateID(const CVisualPanelImageInfo& image, int stateId, QWidget* parent = nullptr);

    int GetStateID() const { return m_result; }

    void accept() override;

private:
    void Refuse(const QString& message);

    const CVisualPanelImageInfo& m_image;
    const int m_given;
    int m_result;
    QLineEdit* m_id;
};
