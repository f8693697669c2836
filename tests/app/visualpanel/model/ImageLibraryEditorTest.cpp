#include "app/visualpanel/model/ImageLibraryEditor.h"

#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/Files.h"
#include "tests/app/support/ScriptedPrompts.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Names(const CVisualPanelResourceManager& libraries)
{
    QStringList names;
    for (const auto& library : libraries.GetLibraries())
        names << (library->IsSystem() ? "System " : "User ") + library->Name;
    return names;
}

/// A folder of the program's libraries with one, "Lamps", of one image.
QString WithLamps(const QTemporaryDir& folder)
{
    CVisualPanelImageLib shipped;
    shipped.AddImage();
    EXPECT_TRUE(shipped.SaveToFLB(folder.filePath("Lamps.flb")));
    return folder.path();
}

/// The program's libraries and the edits of the project's, without a window.
struct ImageLibraryEdits : testing::Test
{

    /// The file of a library of the project named `name`, with one image, which the project then has no more.
    QString Exported(const QString& name)
    {
        CVisualPanelImageLib& library = edits.NewLibrary();
        library.Name = name;
        library.AddImage(7)->Name = "Valve";
        const QString path = files.filePath(name + ".flb");
        EXPECT_TRUE(edits.ExportLibrary(library, path));
        EXPECT_TRUE(libraries.DeleteUserLibrary(&library));
        return path;
    }

    QTemporaryDir system;
    QTemporaryDir files;
    CVisualPanelResourceManager libraries{WithLamps(system)};
    CScriptedPrompts prompts;
    CImageLibraryEditor edits{libraries, prompts};
};

TEST_F(ImageLibraryEdits, AnImportedLibraryKeepsItsNameOrTakesANumberedOneWhenTheUserAgrees)
{
    const QString valves = Exported("Valves");
    CVisualPanelImageLib* first = edits.ImportLibrary(valves);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, "Valves");
    ASSERT_TRUE(first->GetImage(7));
    EXPECT_EQ(first->GetImage(7)->Name, "Valve");
    EXPECT_TRUE(prompts.said.isEmpty()) << "a free name asks nothing";

    edits.NewLibrary().Name = "valves_1";
    prompts.answers = {Answer::Yes};
    CVisualPanelImageLib* second = edits.ImportLibrary(valves);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Name, "Valves_2") << "the numbered name is free in any letter case";
    EXPECT_EQ(prompts.said, QStringList{"Ask The project already has a library Valves. Import this one as Valves_2?"});

    const QStringList before = Names(libraries);
    EXPECT_EQ(before, QStringList({"System Lamps", "User Valves", "User valves_1", "User Valves_2"}));
    const struct
    {
        Answer answer;
        QStringList said;
    } refusals[] = {
        {Answer::No,
         {"Ask The project already has a library Valves. Import this one as Valves_3?",
          "Error The library was not imported, since its name is taken. Rename the project's library Valves first."}},
        {Answer::Cancel, {"Ask The project already has a library Valves. Import this one as Valves_3?"}},
    };
    for (const auto& [answer, said] : refusals) {
        prompts.said.clear();
        prompts.answers = {answer};
        EXPECT_FALSE(edits.ImportLibrary(valves));
        EXPECT_EQ(prompts.said, said);
        EXPECT_EQ(Names(libraries), before) << "nothing was added";
    }

    ASSERT_TRUE(edits.ImportLibrary(system.filePath("Lamps.flb")));
    EXPECT_EQ(libraries.GetLibraries().back()->Name, "Lamps") << "a library of the program's may share the name";
}

TEST_F(ImageLibraryEdits, AFileThatIsNoLibraryIsRefusedWithItsReasonAndAddsNothing)
{
    const QString path = files.filePath("junk.flb");
    ASSERT_TRUE(WriteFileSafely(path, "junk"));
    const QStringList before = Names(libraries);
    EXPECT_FALSE(edits.ImportLibrary(path));
    ASSERT_EQ(prompts.said.size(), 1);
    EXPECT_TRUE(prompts.said[0].startsWith("Error " + QDir::toNativeSeparators(path) +
                                           " is no image library that can be read: "))
        << prompts.said[0].toStdString();
    EXPECT_GT(prompts.said[0].size(), prompts.said[0].indexOf(": ") + 2) << "with the reason";

    prompts.said.clear();
    EXPECT_FALSE(edits.ImportLibrary(files.filePath("missing.flb")));
    EXPECT_EQ(prompts.said.size(), 1) << "a missing file is told too";
    prompts.said.clear();
    const QString other = files.filePath("valves.txt");
    ASSERT_TRUE(QFile::copy(Exported("Valves"), other));
    EXPECT_FALSE(edits.ImportLibrary(other));
    EXPECT_TRUE(prompts.said.isEmpty()) << "only .flb files are imported";
    EXPECT_EQ(Names(libraries), before);
}

TEST_F(ImageLibraryEdits, AFailedExportSaysWhereAndWhatToDo)
{
    CVisualPanelImageLib& library = edits.NewLibrary();
    const QString missing = files.filePath("missing/folder/x.flb");
    EXPECT_FALSE(edits.ExportLibrary(library, missing));
    ASSERT_EQ(prompts.said.size(), 1);
    EXPECT_TRUE(prompts.said[0].startsWith("Error The library could not be exported to " +
                                           QDir::toNativeSeparators(missing) + ": "));
    EXPECT_TRUE(prompts.said[0].endsWith("\nChoose another folder or name."));
}

TEST_F(ImageLibraryEdits, DeletionsHappenOnlyAfterTheUserAgrees)
{
    CVisualPanelImageLib& library = edits.NewLibrary();
    for (int index = 0; index < 4; ++index)
        ASSERT_TRUE(edits.AddImage(library));
    EXPECT_FALSE(edits.DeleteImages(library, {}));
    EXPECT_TRUE(prompts.said.isEmpty()) << "nothing to delete asks nothing";

    prompts.answers = {Answer::No};
    EXPECT_FALSE(edits.DeleteImages(library, {1, 3}));
    EXPECT_EQ(library.GetCount(), 4);
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(edits.DeleteImages(library, {1, 3}));
    EXPECT_TRUE(library.GetImage(0) && library.GetImage(2) && library.GetCount() == 2);
    EXPECT_EQ(edits.AddImage(library)->GetIndex(), 1) << "the lowest free index";

    prompts.answers = {Answer::No};
    EXPECT_FALSE(edits.DeleteLibrary(library));
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(edits.DeleteLibrary(library));
    EXPECT_EQ(Names(libraries), QStringList{"System Lamps"});
    EXPECT_EQ(prompts.said,
              QStringList({"Ask Delete the selected images?", "Ask Delete the selected images?",
                           "Ask Delete the library UserLib1 and all its images? Panels that show them show nothing "
                           "there.",
                           "Ask Delete the library UserLib1 and all its images? Panels that show them show nothing "
                           "there."}));
}

TEST_F(ImageLibraryEdits, TheProgramsLibrariesAreNeverChanged)
{
    CVisualPanelImageLib& shipped = *libraries.GetLibrary("Lamps", true);
    const int count = shipped.GetCount();
    prompts.answers = {Answer::Yes, Answer::Yes};
    EXPECT_FALSE(edits.DeleteLibrary(shipped));
    EXPECT_FALSE(edits.AddImage(shipped));
    EXPECT_FALSE(edits.DeleteImages(shipped, {0}));
    CVisualPanelImageInfo renamed = *shipped.GetImage(0);
    renamed.Name = "Renamed";
    EXPECT_FALSE(edits.ReplaceImage(*shipped.GetImage(0), renamed));
    EXPECT_FALSE(edits.ExportLibrary(shipped, files.filePath("Lamps.flb")));
    EXPECT_FALSE(QFile::exists(files.filePath("Lamps.flb")));
    EXPECT_TRUE(prompts.said.isEmpty()) << "nothing is asked";
    EXPECT_EQ(shipped.GetCount(), count);
    EXPECT_EQ(shipped.GetImage(0)->Name, "");

    CVisualPanelImageLib& own = edits.NewLibrary();
    CVisualPanelImageInfo& image = *edits.AddImage(own);
    CVisualPanelImageInfo edited = image;
    edited.Name = "Pump";
    edited.AddState(2);
    EXPECT_TRUE(edits.ReplaceImage(image, edited));
    EXPECT_EQ(image.Name, "Pump");
    EXPECT_TRUE(image.GetState(2));
    EXPECT_EQ(image.GetLibrary(), &own);
}

} // namespace
