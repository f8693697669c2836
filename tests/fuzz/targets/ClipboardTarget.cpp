#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/ladder/document/LDClip.h"
#include "app/editors/text/tables/TableEditors.h"
#include "app/editors/text/tables/locals/LVTView.h"
#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/ClipboardFormats.h"
#include "app/framework/dialogs/DlgQuery.h"
#include "app/framework/grid/GridCell.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/shell/project/file/ProjectContent.h"
#include "tests/app/support/FakeServices.h"
#include "tests/fuzz/targets/FuzzProject.h"
#include "tests/fuzz/targets/Targets.h"

#include <QTimer>

namespace {

/// Reads no message and goes on after every question.
class CHastyUser : public QObject, public IPrompts
{
public:
    CHastyUser() { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* const question = event->type() == QEvent::Show ? qobject_cast<CDlgQuery*>(watched) : nullptr;
        if (question)
            QTimer::singleShot(0, question, &CDlgQuery::OnThirdChoice);
        return question != nullptr;
    }

    void Inform(const QString&) override {}
    void Warn(const QString&) override {}
    void ShowError(const QString&) override {}
    bool AskYesNo(const QString&) override { return true; }
    bool AskOkCancel(const QString&, PromptIcon) override { return true; }
    Answer AskYesNoCancel(const QString&) override { return Answer::Yes; }
    bool AskBeforeMoving(const QString&) override { return true; }
    QString ChooseFileToOpen(const QString&, const QString&, const QString&) override { return {}; }
    QString ChooseFileToSave(const QString&, const QString&, const QString&, const QString&) override { return {}; }
};

/// The format, then the block. It is pasted into the real editor, and undoing that must leave the unit as it was.
class CClipboardTarget : public IFuzzTarget
{
public:
    CClipboardTarget()
    {
        RegisterLadderEditor(m_shell.registry, m_shell.services);
        RegisterTableEditors(m_shell.registry, m_shell.services);
        CMDIDocument& ladder = Open(FileType::LD, ProgType::Subroutine);
        m_editors = {{ClipboardFormat::Ladder, ladder.GetMainView()},
                     {ClipboardFormat::Chart, Open(FileType::SFC, ProgType::Main).GetMainView()},
                     {ClipboardFormat::LocalVariables, ladder.GetLVTView()}};
    }

private:
    struct tagPasteSite
    {
        const char* format;
        CEditorView* view;
    };

    CMDIDocument& Open(FileType language, ProgType type)
    {
        const QString caption = QString("Unit%1").arg(int(language));
        return m_shell.Open(m_shell.AddProgram(CreateFileData(language, m_shell.dataCenter), language, caption, type));
    }

    std::vector<QByteArray> Seeds() override
    {
        CLDFileData ladder;
        FillLadder(ladder, SampleLadder());
        const tagLDClip rungs = tagLDClip::CopyOf(ladder, tagLDCellBlock::Between({0, 0}, {ladder.GetMaxElemRow(), 8}));

        CSFCFileData chart;
        FillChart(chart, SampleChart());
        CArchive steps = CArchive::ForStoring();
        chart.GetSFCElemMap().GetAllElements().Serialize(steps);

        const GridCells cells = {
            {CLVTView::NameColumn, 1, "Amount"}, {CLVTView::TypeColumn, 1, "INT"}, {CLVTView::NameColumn, 2, "Done"}};
        return {AsByte(0) + rungs.ToBytes(), AsByte(1) + steps.Bytes(), AsByte(2) + StoreGridCells(cells)};
    }

    bool Feed(const QByteArray& bytes) override
    {
        CFuzzInput input(bytes);
        const auto [format, view] = input.OneOf(m_editors);
        CProFileData& unit = *view->GetDocument().GetFileData();
        const QByteArray before = ContentOf(unit);
        EXPECT_TRUE(CClipboard().SetData(format, input.Rest()));

        GoHome(*view);
        view->ExecuteCommand(Command::Paste);
        QCoreApplication::processEvents();
        const bool pasted = ContentOf(unit) != before;
        EXPECT_TRUE(LoadBytes(*CreateFileData(view->GetDocument().GetFileProp()->FileType, m_shell.dataCenter),
                              StoredBytes(unit)));

        for (int step = 0; step < MostUndoSteps; ++step)
            view->ExecuteCommand(Command::Undo);
        EXPECT_EQ(ContentOf(unit), before);
        return pasted;
    }

    static void GoHome(CEditorView& view)
    {
        if (auto* const table = view.Widget().findChild<CVSFlexGrid*>())
            table->Select(1, CLVTView::NameColumn);
        else if (view.GetViewKind() == ViewKind::SFC)
            view.GotoPosition({.chartCell = {0, 0}});
        else
            view.GotoPosition({.cell = {0, 0}});
    }

    static QByteArray ContentOf(CProFileData& unit)
    {
        CArchive content = CArchive::ForStoring();
        unit.StoreBuildInput(content);
        return content.Bytes();
    }

    /// Making room in a ladder is a step of its own.
    static constexpr int MostUndoSteps = 2;

    CHastyUser m_user;
    CFakeServices m_shell{CTestProject::DefaultModel, &m_user};
    std::vector<tagPasteSite> m_editors;
};

} // namespace

std::unique_ptr<IFuzzTarget> CreateClipboardTarget()
{
    return std::make_unique<CClipboardTarget>();
}
