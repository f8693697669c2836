/*
 * Registers the visual panels with a faked shell, opens one in its pane and sends it mouse input.
 * Open finds the pane's factory in the registry that the constructor filled, and Drag and Draw
 * need the pane that Open made.
 */
#include "tests/app/visualpanel/window/PaneFixture.h"

#include "app/visualpanel/window/VisualPanelFeature.h"
#include "tests/support/Widgets.h"

#include <QCoreApplication>
#include <QTest>

CPanelPaneFixture::CPanelPaneFixture()
{
    RegisterVisualPanels(m_shell.registry, m_shell.services);
    m_shell.commands.AddCommands(m_shell.registry.commands.Rows());
}

CVisualPanelPane& CPanelPaneFixture::Open()
{
    tagFileProp item;
    item.FileType = FileType::VisualPanel;
    item.id = 801;
    item.Data = m_data;
    item.Caption = "Panel 1";
    // at() throws if no pane is registered for the type. A second Open replaces the pane of the
    // first.
    m_pane = m_shell.registry.panes.at(FileType::VisualPanel)(item);
    m_pane->resize(900, 560);
    ShowAndActivate(*m_pane);
    QCoreApplication::processEvents();
    return Pane();
}

void CPanelPaneFixture::Drag(QPoint from, QPoint to)
{
    QWidget& panel = Panel();
    QTest::mousePress(&panel, Qt::LeftButton, {}, from);
    // The stop halfway gives the panel real movement between press and release: from 20, 20 to
    // 140, 60 it passes 80, 40.
    QTest::mouseMove(&panel, (from + to) / 2);
    QTest::mouseMove(&panel, to);
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();
}

void CPanelPaneFixture::Draw(Command tool, QPoint from, QPoint to)
{
    Pane().ExecuteCommand(tool);
    Drag(from, to);
}
