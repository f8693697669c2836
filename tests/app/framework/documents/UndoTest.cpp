/*
 * Checks undo and redo on two histories, one of commands that act on a text and one of grid
 * actions that are committed in groups. The small command and page classes below can be made to
 * fail on purpose, which shows what a history does when a step is refused. Scripts of single
 * characters drive the command history, and a page of two rows shows whether grouped changes are
 * applied and taken back as a whole.
 */
#include "app/framework/undo/ActionHistory.h"
#include "app/framework/undo/CommandHistory.h"
#include "app/framework/undo/GVTActions.h"

#include "tests/support/TestSupport.h"

namespace {

/// Appends a letter to a text. '!' cannot be appended, and '?' cannot be taken back.
class CAppend : public UNDO::Command
{
public:
    // Holds a reference, so the text must outlive the history that owns the command; the tests
    // declare the text first.
    CAppend(QString& text, char letter) : m_text(text), m_letter(letter) {}

    // For '!' the test short-circuits before append, so a refused command leaves the text alone.
    // Otherwise the text cannot be empty after the append, and the result is true.
    bool Execute() override { return m_letter != '!' && !m_text.append(m_letter).isEmpty(); }
    bool Undo() override
    {
        if (m_letter != '?')
            m_text.chop(1);
        return m_letter != '?';
    }

private:
    QString& m_text;
    char m_letter;
};

/// A page of one column.
class CPage : public IGVTPage
{
public:
    bool InsertRow(int row) override { return rows.insert(row, ""), true; }
    bool DeleteRow(int row) override { return rows.removeAt(row), true; }
    QString GetCellText(int row, int) const override { return rows[row]; }
    // std::exchange stores the new text and returns the old one, so writing the text already there
    // counts as a failure. The failing group below relies on this.
    bool ApplyCellText(int row, int, const QString& text) override { return std::exchange(rows[row], text) != text; }

    QStringList rows{"START", "STOP"};
};

} // namespace

TEST(CommandHistory, KnowsWhenTheDocumentIsAsSaved)
{
    // '<' undoes, '>' redoes, '.' saves, '+' is an edit made already, as a grid makes it; anything else is executed.
    const std::tuple<const char*, QString, bool> cases[] = {
        {"<>", "", false},   {"ab<<", "", false},   {"a.<", "", true},       {"a.<>", "a", false},
        {"a.<b", "b", true}, {"a.<b<>", "b", true}, {"abcd<<<<", "a", true}, {"a<!>", "", false},
        {"?<", "?", true},   {"?<.", "?", false},   {"+<", "", false},       {"ab.<<>+", "a+", true},
    };
    for (const auto& [script, expected, modified] : cases) {
        QString text;
        // At most three steps are kept. In "abcd<<<<" the step of 'a' has been dropped, so the
        // fourth undo does nothing and "a" remains, still modified because the empty start can't
        // be reached.
        CCommandHistory history(3);
        for (const char step : std::string_view(script)) {
            // Push records a command without running it, so the '+' branch appends the letter
            // itself first. In "ab.<<>+" the new step discards the redo of 'b', and with it the
            // way back to the saved "ab".
            if (step == '<')
                history.Undo();
            else if (step == '>')
                history.Redo();
            else if (step == '.')
                history.MarkSaved();
            else if (step == '+')
                history.Push(std::make_unique<CAppend>(text.append(step), step));
            else
                history.Execute(std::make_unique<CAppend>(text, step));
        }
        EXPECT_EQ(text, expected) << script;
        EXPECT_EQ(history.IsModified(), modified) << script;
    }
}

TEST(CommandHistory, ACompoundCommandIsOneStepAndAnEmptyOneNone)
{
    QString text;
    CCommandHistory history;
    EXPECT_FALSE(history.Execute(std::make_unique<UNDO::MultiCommand>()));

    auto both = std::make_unique<UNDO::MultiCommand>();
    both->Add(std::make_unique<CAppend>(text, 'a'));
    both->Add(std::make_unique<CAppend>(text, 'b'));
    EXPECT_TRUE(history.Execute(std::move(both)));
    EXPECT_EQ(text, "ab");
    history.Undo();
    EXPECT_EQ(text, "");
    EXPECT_FALSE(history.CanUndo());
}

TEST(ActionHistory, ADeletedRowComesBackWithItsText)
{
    CPage page;
    CActionHistory history;
    {
        CActionTransaction transaction(history);
        // A transaction inside a running one does not open, and the end of this temporary must not
        // commit the outer group.
        EXPECT_FALSE(CActionTransaction(history).IsOpen());
        history.AddAction(std::make_unique<CActionGVTItemChange>(page, 0, 0, ""));
        history.AddAction(std::make_unique<CActionGVTItemDeleteRow>(page, 0));
        // Actions only wait in the group until the transaction's scope ends, so both rows are
        // still there.
        EXPECT_EQ(page.rows.size(), 2);
    }
    EXPECT_EQ(page.rows, QStringList{"STOP"});
    EXPECT_TRUE(history.Undo());
    // Undo must go backwards: the row has to be back before its cell gets START again, or STOP
    // would be overwritten.
    EXPECT_EQ(page.rows, QStringList({"START", "STOP"}));
    EXPECT_FALSE(history.Undo());
}

TEST(ActionHistory, AFailedGroupChangesNothingAndKeepsTheRedoSteps)
{
    CPage page;
    CActionHistory history;
    history.BeginGroup();
    history.AddAction(std::make_unique<CActionGVTItemAddRow>(page, 2));
    ASSERT_TRUE(history.Commit());
    // Leaves one redo step, which the failed group below must not discard.
    history.Undo();

    history.BeginGroup();
    history.AddAction(std::make_unique<CActionGVTItemChange>(page, 0, 0, "RUN"));
    // Row 1 already holds STOP, so this change fails and the RUN written before it has to be
    // rolled back.
    history.AddAction(std::make_unique<CActionGVTItemChange>(page, 1, 0, "STOP"));
    EXPECT_FALSE(history.Commit());
    EXPECT_EQ(page.rows, QStringList({"START", "STOP"}));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(page.rows.size(), 3);
}
