#pragma once

#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"
#include "tests/app/editors/ladder/document/FakeLadderView.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ladder/LadderPicture.h"

/// Keeps the warnings in place of showing them.
class CRecordedPrompts : public CMessagePrompts
{
public:
    void Warn(const QString& text) override { warnings << text; }

    QStringList warnings;
};

/// A main program's document, in overwrite mode and without aligning.
class LadderFixture : public testing::Test
{
protected:
    LadderFixture()
    {
        CConfigPersist::WriteValue(Setting::LDAutoFormat, false);
        document.SetPOUID(shell.AddProgram(ladder, FileType::LD, "MAIN").id);
        document.SetFileData(ladder);
        view.calls.clear();
    }

    tagCompileResult Verified(const QString& line)
    {
        if (line == "-" || line == "|")
            return {.Kind = line == "-" ? ElemKind::HorizontalLine : ElemKind::VerticalLine};
        if (line.startsWith("//"))
            return {.Kind = ElemKind::Comment, .Name = line.mid(2)};
        tagCompileResult result;
        EXPECT_TRUE(document.VerifyLine(line, result)) << line;
        return result;
    }

    bool Enter(tagElemPosition cell, const QString& line)
    {
        view.cursor = cell;
        return document.InsertInstruction(Verified(line));
    }

    bool Modify(tagElemPosition cell, const QString& line)
    {
        view.cursor = cell;
        return document.ModifyInstruction(Verified(line));
    }

    /// Starts again from these rows, with an empty history.
    void Given(const QStringList& rows)
    {
        ladder->CopyGridFrom(CLDFileData());
        FillLadder(*ladder, rows);
        prompts.warnings.clear();
    }

    QStringList Picture() const { return PictureOf(*ladder); }

    /// Undoes that many steps, which must be all and lead to `before`, and redoes them.
    void ExpectUndoesTo(const QStringList& before, int steps = 1)
    {
        const QStringList after = Picture();
        for (int step = 0; step < steps; ++step) {
            EXPECT_TRUE(document.CanUndo());
            document.Undo();
        }
        EXPECT_FALSE(document.CanUndo());
        EXPECT_EQ(Picture(), before);
        for (int step = 0; step < steps; ++step)
            document.Redo();
        EXPECT_EQ(Picture(), after);
    }

    CFakeServices shell;
    CRecordedPrompts prompts;
    const tagServices services{shell, shell, shell, shell,   shell,          shell, shell,
                               shell, shell, shell, prompts, shell.commands, shell};
    const std::shared_ptr<CLDFileData> ladder = std::make_shared<CLDFileData>();
    CLDDoc document{services};
    CFakeLadderView view{document};
};
