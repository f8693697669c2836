#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

/// The objects of the panel that use this one, drawn as a diagram: this object in the middle, each partner around it
/// with an arrow toward it and the words of how it uses this object (moves along it, or moves it). It never refuses.
class CDlgControlRelevance : public CDlgTabPage
{
    Q_OBJECT

public:
    static constexpr int NodeWidth = 128;
    static constexpr int NodeHeight = 52;

    struct tagPartner
    {
        QString name;
        QString relation;
    };

    CDlgControlRelevance(CDlgTabSheet& sheet, CControl& object);

    bool Validate(bool checkOnly) override;

    const std::vector<tagPartner>& GetPartners() const { return m_partners; }

    /// The top-left corners of this object's node and then of each partner's, in a client area of that size.
    static std::vector<QPoint> NodePositions(QSize client, int partnerCount);
    /// Where the arrow from a partner's node centre toward `node` meets the node's border; none where it does not.
    static std::optional<QPoint> ArrowEnd(QPoint partnerCentre, const QRect& node);

    /// What the diagram shows, at that size.
    void Paint(QPainter& painter, QSize size) const;

    QSize sizeHint() const override { return {420, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CControl& m_object;
    std::vector<tagPartner> m_partners;
};
