/*
 * Collects the other objects of the panel that refer to this one and draws them around it. The
 * list is built once, in the constructor, and painting only reads it. Paint takes the nodes'
 * corners from NodePositions, this object's first, and asks ArrowEnd where each partner's arrow
 * has to stop. It works with a given painter and size, so paintEvent merely supplies the widget's
 * own.
 */
#include "app/visualpanel/sheets/RelevancePage.h"

#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/VisualPanelCtx.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor ThisNodeFill(255, 230, 232);
const QColor ThisNodeFrame(128, 128, 128);
const QColor PartnerFill(210, 250, 210);
const QColor ArrowColor(52, 104, 164);
constexpr double ArrowHead = 3.0;

// An object that uses this one in both ways reads "moves along it, moves it".
QString RelationText(ObjectUsages usage)
{
    QString text;
    if (usage.testFlag(ObjectUsage::Path))
        text = CDlgControlRelevance::tr("moves along it");
    if (usage.testFlag(ObjectUsage::Target)) {
        if (!text.isEmpty())
            text += ", ";
        text += CDlgControlRelevance::tr("moves it");
    }
    return text;
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.setPen(QPen(ArrowColor, 1));
    painter.drawLine(from, to);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // So short a line has no useful direction, and a length of 0 would be a division by zero
    // below.
    if (length < 1)
        return;
    // A unit vector along the line and one at right angles give the head's corners. For a line
    // from (0,0) to (10,0) the tip is (10,0), the base (7,0) and the corners (7,1.5) and (7,-1.5).
    const QPointF along = (to - from) / length;
    const QPointF across(-along.y(), along.x());
    const QPointF base = to - along * ArrowHead;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(base + across * (ArrowHead / 2));
    head.lineTo(base - across * (ArrowHead / 2));
    head.closeSubpath();
    painter.fillPath(head, ArrowColor);
}

} // namespace

CDlgControlRelevance::CDlgControlRelevance(CDlgTabSheet& sheet, CControl& object)
    : CDlgTabPage(sheet, tr("Relations")), m_object(object)
{
    setObjectName("relations");
    const CContainer* container = object.GetContainer();
    const CVisualPanelCtx* panel = container ? container->GetSettings() : nullptr;
    // With no panel to search the list stays empty, and the diagram shows this object alone.
    if (!panel)
        return;
    for (const auto& other : panel->GetObjects()) {
        ObjectUsages usage;
        // The object itself is passed over by its ID; RefersTo fills in the usage that the
        // partner's text is made from.
        if (other->GetObjectID() != object.GetObjectID() && other->RefersTo(object.GetObjectID(), usage))
            m_partners.push_back({other->GetDefaultName(), RelationText(usage)});
    }
}

bool CDlgControlRelevance::Validate(bool /*checkOnly*/)
{
    return true;
}

// One and two partners have fixed layouts, and other counts go on a circle. A client of 420 by 300
// with one partner gives a spread of 163 and corners (47,124) and (245,124). The result has one
// entry more than there are partners, which Paint relies on.
std::vector<QPoint> CDlgControlRelevance::NodePositions(QSize client, int partnerCount)
{
    const int width = client.width();
    const int height = client.height();
    const int cx = width / 2;
    const int cy = height / 2;
    const int spread = ((width - 20) * 818 / 1000) / 2;
    std::vector<QPoint> nodes;
    if (partnerCount == 1) {
        nodes = {{cx - spread, cy - 26}, {cx + spread - NodeWidth, cy - 26}};
    } else if (partnerCount == 2) {
        nodes = {{cx - 64, cy - 84}, {cx - spread, cy + 32}, {cx + spread - NodeWidth, cy + 32}};
    } else {
        // No partners also end up here: the loop does not run and only the middle node is
        // returned. The offsets 64 and 26 are half a node, turning a centre into a corner.
        nodes = {{cx - 64, cy - 26}};
        // Leaves about 10 pixels between the outermost nodes and the client's edge.
        const int radius = std::min(width - 148, height - 72) / 2;
        // In radians, 120 degrees. Since x and y are subtracted, the first partner is at the upper
        // right and the rest follow clockwise: three partners sit upper right, lower right and
        // left.
        float angle = 2.0943954f;
        for (int partner = 0; partner < partnerCount; ++partner) {
            nodes.emplace_back(static_cast<int>(std::trunc(cx - radius * std::cos(angle))) - 64,
                               static_cast<int>(std::trunc(cy - radius * std::sin(angle))) - 26);
            angle += 6.283186f / static_cast<float>(partnerCount);
        }
    }
    return nodes;
}

std::optional<QPoint> CDlgControlRelevance::ArrowEnd(QPoint partnerCentre, const QRect& node)
{
    const int qx = node.x() + node.width() / 2;
    const int qy = node.y() + node.height() / 2;
    const int halfWidth = node.width() / 2;
    const int halfHeight = node.height() / 2;
    // Centres one above the other make this infinite, not an error, as these are doubles. The
    // first test below then fails and the second finds the middle of the top or bottom border.
    const double slope = static_cast<double>(partnerCentre.y() - qy) / static_cast<double>(partnerCentre.x() - qx);
    const double d = partnerCentre.x() < node.x() ? halfWidth : -halfWidth;
    // Tries the left or right border first. For a node at (146,124) of 128 by 52 and a partner
    // centre at (400,150), the slope is 0 and the arrow ends at (274,150).
    if (-halfHeight <= d * slope && d * slope <= halfHeight)
        return QPoint(static_cast<int>(std::trunc(qx - d)), static_cast<int>(std::trunc(qy - d * slope)));
    const double e = partnerCentre.y() < node.y() ? halfHeight : -halfHeight;
    if (-halfWidth <= e / slope && e / slope <= halfWidth)
        return QPoint(static_cast<int>(std::trunc(qx - e / slope)), static_cast<int>(std::trunc(qy - e)));
    return std::nullopt;
}

void CDlgControlRelevance::Paint(QPainter& painter, QSize size) const
{
    const std::vector<QPoint> corners = NodePositions(size, static_cast<int>(m_partners.size()));
    const QRect thisNode(corners[0], QSize(NodeWidth, NodeHeight));
    const QTextOption centred(Qt::AlignCenter);
    painter.setFont(font());

    painter.fillRect(thisNode, ThisNodeFill);
    painter.setPen(QPen(ThisNodeFrame, 1));
    // A one-pixel pen draws the right and bottom lines just outside the rectangle, so it is shrunk
    // by one to stay within the node.
    painter.drawRect(thisNode.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(thisNode, m_object.GetDefaultName(), centred);

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t index = 0; index < m_partners.size(); ++index) {
        const QRect node(corners[index + 1], QSize(NodeWidth, NodeHeight));
        const QPoint centre = node.topLeft() + QPoint(NodeWidth / 2, NodeHeight / 2);
        // Drawn before the ellipse, which then covers the arrow's start at the partner's centre. A
        // partner without an arrow end still gets its node.
        if (const std::optional<QPoint> end = ArrowEnd(centre, thisNode))
            DrawArrow(painter, centre, *end);
        painter.setBrush(PartnerFill);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawEllipse(node.adjusted(0, 0, -1, -1));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        const tagPartner& partner = m_partners[index];
        painter.drawText(node, QString("%1\n[%2]").arg(partner.name, partner.relation), centred);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void CDlgControlRelevance::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    Paint(painter, size());
}
