#include "app/visualpanel/model/PanelEditor.h"
#include "app/visualpanel/model/PanelClipboard.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "tests/app/visualpanel/support/FakeContainer.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

/// A designed panel of three rectangles, a at the bottom and c on top, without a window.
struct tagDesignedPanel
{
    tagDesignedPanel()
    {
        container.settings = &panel;
        container.editMode = true;
        for (const tagRect& rect : {tagRect{10, 10, 50, 40}, tagRect{100, 10, 140, 40}, tagRect{200, 10, 240, 40}}) {
            std::unique_ptr<CControl> object = panel.CreateObject(ObjectType::Rectangle, editor.ReserveObjectID());
            object->SetBoundingBox(rect, true);
            EXPECT_TRUE(editor.AddObject(object));
        }
        a = Object(0), b = Object(1), c = Object(2);
    }
    ~tagDesignedPanel()
    {
        editor.ClearHistory();
        panel.DeleteAllObjects();
    }

    CControl* Object(size_t layer) const { return panel.GetObjects()[layer].get(); }

    std::vector<tagRect> Rects() const
    {
        std::vector<tagRect> rects;
        for (const auto& object : panel.GetObjects())
            rects.push_back(object->GetRect(false));
        return rects;
    }

    CFakeContainer container;
    CVisualPanelCtx panel{&container};
    CPanelEditor editor{panel};
    CPanelClipboard clipboard{editor};
    CControl* a = nullptr;
    CControl* b = nullptr;
    CControl* c = nullptr;
};

std::vector<tagRect> Sorted(std::vector<tagRect> rects)
{
    std::ranges::sort(rects, {}, [](const tagRect& r) { return std::tuple(r.left, r.top, r.right, r.bottom); });
    return rects;
}

TEST(PanelEditor, AGroupEditIsOneStepAndKeepsTheSelectionThatTheTableSays)
{
    const auto group = [](tagDesignedPanel& t) {
        CActionTransaction transaction = t.editor.BeginTransaction();
        t.editor.MoveObject(t.a, t.a->GetRect(false).Translated(5, 5));
        t.editor.MoveObject(t.b, t.b->GetRect(false).Translated(0, 30));
    };
    const auto remove = [](tagDesignedPanel& t) { t.editor.DeleteSelection(); };
    const auto paste = [](tagDesignedPanel& t) { ASSERT_TRUE(t.clipboard.Paste(*t.clipboard.Copy())); };
    const struct
    {
        const char* name;
        std::function<void(tagDesignedPanel&)> edit;
        size_t objects;
        /// The selection after the edit, after its undo and after its redo, as layers of the panel then.
        std::vector<size_t> after, afterUndo, afterRedo;
    } cases[] = {
        {"two moves", group, 3, {0, 1}, {0, 1}, {0, 1}},
        // The top object that is left takes the selection; undo brings the others back above it.
        {"delete", remove, 1, {0}, {0}, {0}},
        // Undo takes the copies away, and the top object that is left takes the selection.
        {"paste", paste, 5, {3, 4}, {2}, {2}},
    };
    for (const auto& test : cases) {
        tagDesignedPanel t;
        t.editor.Select({t.a, t.b});
        const std::vector<tagRect> before = t.Rects();
        test.edit(t);
        const std::vector<tagRect> edited = t.Rects();
        const auto layers = [&t] {
            std::vector<size_t> selected;
            for (const CControl* object : t.editor.Selection())
                selected.push_back(static_cast<size_t>(t.panel.GetLayer(object)));
            return selected;
        };
        ASSERT_EQ(t.panel.GetObjects().size(), test.objects) << test.name;
        EXPECT_EQ(layers(), test.after) << test.name;
        ASSERT_TRUE(t.editor.Undo()) << test.name;
        EXPECT_EQ(t.Rects().size(), 3u) << test.name;
        EXPECT_EQ(Sorted(t.Rects()), Sorted(before)) << test.name << ": all of it undone, in whatever order";
        EXPECT_EQ(layers(), test.afterUndo) << test.name;
        EXPECT_FALSE(t.editor.History().CanUndo()) << test.name << ": one step";
        ASSERT_TRUE(t.editor.Redo()) << test.name;
        EXPECT_EQ(t.Rects(), edited) << test.name;
        EXPECT_EQ(layers(), test.afterRedo) << test.name;
    }
}

TEST(PanelEditor, APastedTranslateMovesThePastedTargetAlongThePastedPathAndOtherwiseTheOriginals)
{
    tagDesignedPanel t;
    std::unique_ptr<CControl> made = t.panel.CreateObject(ObjectType::Translate, t.editor.ReserveObjectID());
    auto& translate = dynamic_cast<CTranslate&>(*made);
    translate.TargetObjectID = t.a->GetObjectID();
    translate.PathObjectID = t.b->GetObjectID();
    ASSERT_TRUE(t.editor.AddObject(made));
    const auto pastedTranslate = [&t] { return dynamic_cast<const CTranslate*>(t.editor.Selection().back()); };

    t.editor.Select({t.a, t.b, &translate});
    ASSERT_TRUE(t.clipboard.Paste(*t.clipboard.Copy()));
    ASSERT_EQ(t.editor.Selection().size(), 3u);
    const CTranslate* copy = pastedTranslate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->TargetObjectID, t.editor.Selection()[0]->GetObjectID());
    EXPECT_EQ(copy->PathObjectID, t.editor.Selection()[1]->GetObjectID());
    EXPECT_NE(copy->TargetObjectID, t.a->GetObjectID());

    t.editor.Select({&translate});
    ASSERT_TRUE(t.clipboard.Paste(*t.clipboard.Copy()));
    copy = pastedTranslate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->TargetObjectID, t.a->GetObjectID()) << "pasted alone, it moves the original";
    EXPECT_EQ(copy->PathObjectID, t.b->GetObjectID());
}

TEST(PanelEditor, IdsReservedInAnOpenTransactionAreNotHandedOutTwice)
{
    tagDesignedPanel t;
    CPanelEditor& editor = t.editor;
    const int free = editor.ReserveObjectID();
    EXPECT_EQ(editor.ReserveObjectID(), free) << "outside a transaction nothing is kept";
    {
        CActionTransaction transaction = editor.BeginTransaction();
        const int first = editor.ReserveObjectID();
        const int second = editor.ReserveObjectID();
        EXPECT_EQ(first, free);
        EXPECT_NE(second, first);
        // As a copy that is dragged off takes the next id, not reserved.
        const int third = second + 1;
        std::unique_ptr<CControl> object = t.panel.CreateObject(ObjectType::Rectangle, third);
        EXPECT_TRUE(editor.AddObject(object));
        EXPECT_NE(editor.ReserveObjectID(), third) << "the recorded object's id is taken";
    }
    EXPECT_EQ(t.panel.GetObjects().size(), 4u);
    editor.ReleaseReservedIds();
    EXPECT_EQ(editor.ReserveObjectID(), free) << "the ids reserved but not used are free again";
}

TEST(PanelEditor, APasteTakesTheLowestFreeIdsAfterADeleteItsUndoAFailedPasteAndALoad)
{
    tagDesignedPanel t;
    CPanelEditor& editor = t.editor;
    t.editor.Select({t.a});
    const QString copy = *t.clipboard.Copy();
    const auto pastedId = [&] {
        EXPECT_TRUE(t.clipboard.Paste(copy));
        return t.panel.GetObjects().back()->GetObjectID();
    };
    const auto remove = [&](CControl* object) {
        CActionTransaction transaction = editor.BeginTransaction();
        editor.RemoveObject(object);
    };
    remove(t.b);
    EXPECT_EQ(pastedId(), 2) << "the deleted object's id is free";
    ASSERT_TRUE(editor.Undo());
    ASSERT_TRUE(editor.Undo());
    EXPECT_TRUE(t.panel.HasObjectID(2)) << "the deleted object is back";
    QString failing = copy;
    failing.replace("</content>", "<item><ObjectType>Nothing</ObjectType></item></content>");
    EXPECT_FALSE(t.clipboard.Paste(failing)) << "its first item is read, its second is of no kind";
    EXPECT_EQ(pastedId(), 4) << "the undone delete took its id back, and the failed paste kept none";
    remove(t.a);
    EXPECT_EQ(t.panel.FindFreeObjectID(), 1);
    EXPECT_EQ(pastedId(), 1);

    t.panel.DeleteAllObjects();
    EXPECT_EQ(t.panel.FindFreeObjectID(), 1) << "an emptied panel starts again";
}

TEST(PanelEditor, ChangesAreAnnouncedWhenTheyAreCarriedOutAndNotWhileRecorded)
{
    tagDesignedPanel t;
    CPanelEditor& editor = t.editor;
    QSignalSpy objects(&editor, &CPanelEditor::objectsChanged);
    QSignalSpy selection(&editor, &CPanelEditor::selectionChanged);
    {
        CActionTransaction transaction = editor.BeginTransaction();
        editor.MoveObject(t.a, {0, 0, 20, 20});
        editor.MoveObject(t.b, {30, 0, 50, 20});
        EXPECT_EQ(objects.count(), 0) << "only recorded";
    }
    EXPECT_EQ(objects.count(), 2);
    EXPECT_EQ(selection.count(), 0);
    editor.SelectAll();
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(editor.Selection().size(), 3u);

    objects.clear();
    EXPECT_FALSE(t.clipboard.Paste("<document><content><item><ObjectType>Nothing</ObjectType></item></content>"
                                   "</document>"));
    EXPECT_EQ(objects.count(), 0) << "a paste that fails changes nothing";
    EXPECT_EQ(t.panel.GetObjects().size(), 3u);
    ASSERT_TRUE(editor.Undo());
    EXPECT_FALSE(editor.History().CanUndo()) << "and records no step";
}

TEST(PanelEditor, TheSelectionHoldsObjectsOfThePanelOnceAndEachChangeOfItIsAnnounced)
{
    tagDesignedPanel t;
    CPanelEditor& editor = t.editor;
    QSignalSpy selection(&editor, &CPanelEditor::selectionChanged);
    std::unique_ptr<CControl> stranger = t.panel.CreateObject(ObjectType::Rectangle, editor.ReserveObjectID());
    editor.Select({t.b, stranger.get(), t.a, t.b});
    EXPECT_EQ(editor.Selection(), (std::vector<CControl*>{t.b, t.a})) << "in the order chosen";
    EXPECT_EQ(selection.count(), 1);
    editor.Select({t.b, t.a});
    EXPECT_EQ(selection.count(), 1) << "the same selection is no change";

    // An object that goes leaves the selection, whichever edit takes it.
    editor.DeleteSelection();
    EXPECT_EQ(editor.Selection(), (std::vector<CControl*>{t.c})) << "the top object that is left";
    EXPECT_GT(selection.count(), 1);
    selection.clear();
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Selection(), (std::vector<CControl*>{t.c}));
    EXPECT_EQ(selection.count(), 0) << "objects that come back are not chosen again";
}

TEST(PanelEditor, AGroupRemovalClearsTheReferencesToWhatWentAndKeepsTheOthers)
{
    // The translate hears of every target that went while it was still there.
    const struct
    {
        const char* name;
        bool translateGoesFirst;
        /// Whether the translate that went with it still refers to it when the undo brings both back.
        bool targetKept;
    } cases[] = {{"target first", false, false}, {"translate first", true, true}};
    for (const auto& test : cases) {
        tagDesignedPanel t;
        std::unique_ptr<CControl> made = t.panel.CreateObject(ObjectType::Translate, t.editor.ReserveObjectID());
        auto& translate = dynamic_cast<CTranslate&>(*made);
        ASSERT_TRUE(t.editor.AddObject(made));
        made = t.panel.CreateObject(ObjectType::Translate, t.editor.ReserveObjectID());
        auto& stays = dynamic_cast<CTranslate&>(*made);
        ASSERT_TRUE(t.editor.AddObject(made));
        CControl* kept = &stays;
        const int a = t.a->GetObjectID(), b = t.b->GetObjectID();
        translate.TargetObjectID = stays.TargetObjectID = a;
        translate.PathObjectID = stays.PathObjectID = b;

        QSignalSpy changed(&t.editor, &CPanelEditor::objectsChanged);
        QSignalSpy selection(&t.editor, &CPanelEditor::selectionChanged);
        t.editor.Select(test.translateGoesFirst ? std::vector<CControl*>{&translate, t.a, t.c}
                                                : std::vector<CControl*>{t.a, t.c, &translate});
        selection.clear();
        t.editor.DeleteSelection();
        EXPECT_EQ(changed.count(), 1) << test.name;
        EXPECT_EQ(selection.count(), 1) << test.name;
        EXPECT_EQ(t.editor.Selection(), (std::vector<CControl*>{kept})) << test.name;
        ASSERT_EQ(t.panel.GetObjects().size(), 2u) << test.name;
        EXPECT_EQ(t.panel.GetObjects()[0].get(), t.b) << test.name << ": the drawing order of what is left";
        EXPECT_EQ(stays.TargetObjectID, -1) << test.name;
        EXPECT_EQ(stays.PathObjectID, b) << test.name << ": the path is still there";

        ASSERT_TRUE(t.editor.Undo()) << test.name;
        EXPECT_EQ(t.panel.GetObjects().size(), 5u) << test.name;
        EXPECT_EQ(translate.TargetObjectID, test.targetKept ? a : -1) << test.name;
        EXPECT_EQ(translate.PathObjectID, b) << test.name;
        changed.clear();
        ASSERT_TRUE(t.editor.Redo()) << test.name;
        EXPECT_EQ(changed.count(), 1) << test.name;
        EXPECT_EQ(t.panel.GetObjects().size(), 2u) << test.name;
        EXPECT_EQ(t.editor.Selection(), (std::vector<CControl*>{kept})) << test.name;
    }
}

} // namespace
