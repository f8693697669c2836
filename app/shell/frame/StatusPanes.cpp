/*
 * Sets up the status bar with a hint on the left and four permanent panes on the right, whose
 * texts the setters replace. A temporary message covers the hint but not the panes, and ShowWait
 * builds on this. The handle it returns keeps the message alive, and releasing it brings back the
 * earlier one.
 */
#include "app/shell/frame/StatusPanes.h"

#include "app/services/Prompts.h"

#include <QPointer>
#include <QTimer>

namespace {

/// A wait that shows in the status bar, and gives back what was there before.
class CShownWait
{
public:
    CShownWait(QStatusBar& bar, const QString& text) : m_bar(&bar)
    {
        m_timer.setSingleShot(true);
        // A wait that ends sooner takes the timer with it, so nothing flashes up. The timer fires
        // only while events are being processed.
        m_timer.callOnTimeout([this, text] {
            if (!m_bar)
                return;
            // Read when the text appears and not at the start of the wait, so a message set in
            // between is restored too.
            m_before = m_bar->currentMessage();
            m_shown = true;
            m_bar->showMessage(text);
        });
        m_timer.start(IWaitNotice::ShowAfterMs);
    }
    ~CShownWait()
    {
        // Without the flag, a short wait would wipe out a message it never replaced. The pointer
        // is null if the bar was destroyed first.
        if (m_bar && m_shown)
            m_bar->showMessage(m_before);
    }
    Q_DISABLE_COPY_MOVE(CShownWait)

private:
    QPointer<QStatusBar> m_bar;
    QTimer m_timer;
    QString m_before;
    bool m_shown = false;
};

} // namespace

CStatusPanes::CStatusPanes(QWidget* parent)
    : QStatusBar(parent), m_plcState(AddPane("plcState", tr("Run state of the PLC"), 200)),
      m_link(AddPane("linkSettings", tr("Link to the PLC"), 280)),
      m_overwrite(AddPane("overwriteMode", tr("Whether new input overwrites or is inserted"), 36)),
      m_position(AddPane("cursorPosition", tr("Position of the cursor"), 120))
{
    auto* ready = new QLabel(tr("Ready"));
    ready->setIndent(4);
    addWidget(ready);
    // Overrides the plain text set by AddPane, since the lamp is a coloured character in markup.
    m_plcState->setTextFormat(Qt::RichText);
}

QLabel* CStatusPanes::AddPane(const char* name, const QString& toolTip, int width)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setForegroundRole(QPalette::Mid);
    addPermanentWidget(line);

    auto* pane = new QLabel;
    pane->setObjectName(name);
    pane->setToolTip(toolTip);
    pane->setTextFormat(Qt::PlainText);
    pane->setMinimumWidth(width);
    addPermanentWidget(pane);
    return pane;
}

void CStatusPanes::SetPlcState(const QString& text, QColor lamp)
{
    const QString dot = lamp.isValid() ? QString("<font color='%1'>&#9679;</font> ").arg(lamp.name()) : QString();
    // The text is escaped because the pane reads markup: "A<B" would otherwise be taken for a tag.
    m_plcState->setText(dot + text.toHtmlEscaped());
}

void CStatusPanes::SetLinkText(const QString& text)
{
    m_link->setText(text);
}

void CStatusPanes::SetOverwriteMode(std::optional<bool> overwrite)
{
    m_overwrite->setText(!overwrite ? QString() : *overwrite ? tr("OVR") : tr("INS"));
}

std::shared_ptr<void> CStatusPanes::ShowWait(const QString& text)
{
    // The shared pointer remembers the real type, so the last copy to go runs the destructor that
    // restores the message.
    return std::make_shared<CShownWait>(*this, text);
}

void CStatusPanes::SetPositionText(const QString& text)
{
    m_position->setText(text);
}
