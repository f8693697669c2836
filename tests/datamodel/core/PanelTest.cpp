/*
 * Checks the XML layer and the image libraries stored through it. Text and values make the round
 * trip from CXmlStorer to CXmlLoader, and libraries travel by two routes: as a file of their own,
 * with a checksum and scrambled text, and as part of the project's unit, with the same text left
 * plain. The fixture writes one library file, Lamps.flb, which a manager given that folder offers
 * under System, beside the user libraries it creates itself. Damaged or out-of-range input is fed
 * in to see what is refused and what is adjusted.
 */
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

#include <limits>

namespace {

TEST(Xml, ReturnsEveryTextUnchanged)
{
    // These are the texts XML tends to alter: a parser turns a bare CR LF into LF, blank text may
    // be dropped, and ]]> would end a CDATA section early.
    const QStringList texts = {"", " ", "\r\n", " a\r\nb\nc\r ", "<&>]]>\"", "电机"};
    CXmlStorer storer;
    // A scope closes its element when it is destroyed, so the root must go out of scope before the
    // result is taken.
    if (const auto root = storer.SaveScope("root")) {
        for (const QString& text : texts) {
            const auto item = storer.SaveScope("item");
            storer.SaveProperty("plain", text);
            storer.SaveProperty("cdata", text, true);
        }
        storer.SaveValue("after", 1);
    }
    EXPECT_TRUE(storer.GetXmlResult().startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));

    CXmlLoader loader;
    ASSERT_TRUE(loader.LoadFromStream(storer.GetXmlResult()));
    // A failed load leaves the document loaded before it in place; the scopes below still read
    // from that one.
    EXPECT_FALSE(loader.LoadFromStream(""));
    EXPECT_FALSE(loader.LoadFromStream("<root>"));
    const auto root = loader.LoadScope("root");
    QStringList plain;
    QStringList cdata;
    for (auto item = loader.LoadScope("item"); item; item.NextSibling()) {
        // The placeholder shows that an empty text is really loaded as empty and not skipped.
        loader.LoadProperty("plain", plain.emplace_back("untouched"));
        loader.LoadProperty("cdata", cdata.emplace_back("untouched"));
    }
    EXPECT_EQ(plain, texts);
    EXPECT_EQ(cdata, texts);

    int number = 7;
    // While the missing scope is alive, values are looked up inside it and nothing is found, so
    // the number stays 7. Once it is gone the same call finds the value in the root.
    if (const auto missing = loader.LoadScope("missing"); !missing) {
        EXPECT_FALSE(loader.LoadValue("after", number));
    }
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(loader.LoadValue("after", number));
}

template <typename Value>
void ExpectForm(const Value& value, const QString& text)
{
    EXPECT_EQ(CXmlStorer::to_string(value), text);
    Value loaded{};
    CXmlLoader::to_value(text, loaded);
    EXPECT_TRUE(loaded == value) << text;
}

TEST(Xml, HasOneFormForEachTypeOfValue)
{
    ExpectForm(true, "true");
    ExpectForm(-5, "-5");
    ExpectForm(tagColor{0xFF0000FF}, "4278190335");
    // 64-bit numbers are written in hexadecimal and int in decimal, so the type has to be named
    // here. 0x124F80 is 1200000, and -1 appears in two's complement as sixteen f's.
    ExpectForm<qint64>(1'200'000, "124f80");
    ExpectForm<qint64>(-1, "ffffffffffffffff");
    ExpectForm(-2.5, "-2.5");
    ExpectForm(QSize(3, 4), "3,4");
    ExpectForm(QPoint(-3, 4), "-3,4");
    ExpectForm(tagRect{1, 2, 3, 4}, "1,2,3,4");
    // Inside a font the flags are 1 and 0, although a bool on its own is written as true or false.
    ExpectForm(tagFont{-12, 1, 2, 3, 700, true, false, true, 134, 4, 5, 6, 32, "Sans"},
               "-12,1,2,3,700,1,0,1,134,4,5,6,32,Sans");
}

class ImageLibraries : public testing::Test
{
protected:
    // All members are initialised before this body runs, so it can use the path, the state and the
    // library declared below it.
    ImageLibraries()
    {
        *lamps.AddImage(4)->AddState(1) = lit;
        EXPECT_TRUE(lamps.SaveToFLB(path));
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("Lamps.flb");
    const CVisualPanelImageState lit{1, {16, 8}, "image/png", 0x26200A, 2, true, {0xFF00FF}, Hex("89 00 FF")};
    CVisualPanelImageLib lamps;
};

TEST_F(ImageLibraries, AreFoundByFullName)
{
    CVisualPanelResourceManager manager(folder.path());
    // Names are matched without regard to case, but the full name comes back as the library spells
    // it.
    CVisualPanelImageInfo* const lamp = manager.GetImage("System\\LAMPS\\4");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->GetFullName(), "System\\Lamps\\4");
    EXPECT_EQ(*lamp->GetState(1), lit);
    EXPECT_FALSE(manager.DeleteUserLibrary(lamp->GetLibrary()));

    CVisualPanelImageLib* const own = manager.AddUserLibrary();
    EXPECT_EQ(manager.AddUserLibrary()->Name, "UserLib2");
    // The pointer is still good after another library was added. A name may contain the separator,
    // since only the first and last parts of a full name are the group and the index.
    own->Name = "a\\b";
    own->AddImage();
    ASSERT_TRUE(LoadBytes(manager, StoredBytes(manager)));
    // One library from the folder and two of the user's: loading replaces the user's libraries and
    // does not add to them.
    EXPECT_EQ(manager.GetLibraries().size(), 3U);
    EXPECT_TRUE(manager.GetImage("User\\a\\b\\0"));
    for (const char* name : {"", "User\\Lamps\\4", "System\\Lamps\\5", "System\\Lamps", "User\\a\\b\\x"})
        EXPECT_FALSE(manager.GetImage(name)) << name;
}

TEST_F(ImageLibraries, ARenamedOrImportedLibraryTakesANameNoOtherLibraryOfTheProjectHas)
{
    CVisualPanelResourceManager manager(folder.path());
    CVisualPanelImageLib& valves = *manager.AddUserLibrary();
    valves.Name = "Valves";
    CVisualPanelImageLib& pumps = *manager.AddUserLibrary();
    pumps.Name = "Pumps";
    // A library may keep its own name or change its case, but not take another user library's name
    // in any case. Lamps is free because the group, User or System, is part of the full name.
    for (const auto& [name, free] : {std::pair{"Pumps", false},
                                     {"PUMPS", false},
                                     {"", false},
                                     {"Valves", true},
                                     {"valves", true},
                                     {"Lamps", true},
                                     {"Tanks", true}}) {
        EXPECT_EQ(manager.CanNameUserLibrary(valves, name), free) << name;
    }
    EXPECT_EQ(manager.NumberedUserLibraryName("Valves"), "Valves_1");
    // The number is raised past names that differ only in case, so VALVES_1 makes the next one
    // Valves_2.
    manager.AddUserLibrary()->Name = "VALVES_1";
    EXPECT_EQ(manager.NumberedUserLibraryName("Valves"), "Valves_2");
    EXPECT_EQ(manager.NumberedUserLibraryName("Lamps"), "Lamps_1") << "a library of the program's takes no number";
}

TEST_F(ImageLibraries, RenumberWithoutMovingOrLosingAnything)
{
    CVisualPanelImageInfo* const image = lamps.GetImage(4);
    // The pointer is taken before the state gets a neighbour and a new id and its image a new
    // index; it must still point to the same object after all of that.
    const CVisualPanelImageState* const state = image->GetState(1);
    image->AddState(2);
    EXPECT_FALSE(image->ChangeStateID(1, 2));
    EXPECT_TRUE(image->ChangeStateID(1, 7));
    EXPECT_TRUE(lamps.ChangeImageIndex(4, 0));
    EXPECT_EQ(lamps.GetImage(0)->GetState(7), state);
    EXPECT_EQ(state->id, 7);
    EXPECT_EQ(image->GetIndex(), 0);
    EXPECT_EQ(lamps.AddImage()->GetIndex(), 1);
}

TEST_F(ImageLibraries, AreUntouchedByADamagedFile)
{
    const QByteArray bytes = *ReadWholeFile(path, FileBound::Project);
    EXPECT_FALSE(bytes.contains("image/png"));
    CVisualPanelImageLib library;
    library.AddImage(9);
    // The first piece is shorter than the mark and checksum together, which take 8 bytes. The
    // second lacks its last byte, and the third has its full length but wrong bytes within the
    // text.
    for (const QByteArray& damaged : {bytes.first(6), bytes.chopped(1), QByteArray(bytes).replace(200, 2, "??")}) {
        ASSERT_TRUE(WriteFileSafely(path, damaged));
        EXPECT_FALSE(library.LoadFromFLB(path));
    }
    EXPECT_TRUE(library.GetImage(9) && library.Name.isEmpty());

    ASSERT_TRUE(WriteFileSafely(path, bytes));
    ASSERT_TRUE(library.LoadFromFLB(path));
    // The text holds no library name, so it comes from the file's name. A count of 1 shows that
    // image 9 was replaced, not joined.
    EXPECT_EQ(library.Name, "Lamps");
    EXPECT_EQ(library.GetCount(), 1);
}

TEST_F(ImageLibraries, BringStoredNumbersWithinWhatTheirEditorsMake)
{
    const auto state = [](const char* id, const char* size, const char* color) {
        return QString("<state><id>%1</id><SizeImage>%2</SizeImage><TransparentColor>%3</TransparentColor>"
                       "<StreamData>iQD/</StreamData></state>")
            .arg(id, size, color);
    };
    // The image with index -7 comes first but ends up at 1, because 0 belongs to a later image:
    // numbers in range are kept, and the others fill the gaps. In the same way state 0 stays,
    // 40000 becomes 1 and -3 becomes 2.
    const QString xml = "<ImageLibrary><image><index>-7</index><name>lost</name></image>"
                        "<image><index>0</index><name>first</name>" +
                        state("40000", "16,8", "0") + state("-3", "-2147483648,2147483647", "4294967295") +
                        state("0", "1,1", "255") +
                        "</image><image><index>2147483647</index><name>last</name></image></ImageLibrary>";
    CArchive stored = CArchive::ForStoring();
    QString name = "Stored";
    QByteArray text = xml.toUtf8();
    // Serialize reads the name and then the text, so they are stored in that order.
    stored.Transfer(name, text);
    CArchive loading = CArchive::ForLoading(stored.Bytes());
    CVisualPanelImageLib library;
    library.Serialize(loading);
    ASSERT_TRUE(loading.Ok());
    ASSERT_EQ(library.GetCount(), 3);
    EXPECT_EQ(library.GetImage(1)->Name, "lost") << "an index below 0 takes the lowest free one";
    EXPECT_EQ(library.GetImage(std::numeric_limits<int>::max())->Name, "last");
    const CVisualPanelImageInfo::States& states = library.GetImage(0)->GetStates();
    ASSERT_EQ(states.size(), 3U) << "no state is lost";
    EXPECT_EQ(states.at(0).TransparentColor, tagColor{255});
    EXPECT_EQ(states.at(1).SizeImage, QSize(16, 8)) << "a state id above 32767 takes the lowest free one";
    EXPECT_EQ(states.at(2).SizeImage, QSize(0, 2147483647)) << "no negative extent";
    EXPECT_EQ(states.at(2).TransparentColor, tagColor{0xFFFFFF}) << "a colour has no alpha";
    EXPECT_FALSE(states.at(2).IsValid());
}

TEST_F(ImageLibraries, KeepTheirBytesInTheirFileAndInTheProject)
{
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<ImageLibrary>\n"
                           "\t<image>\n"
                           "\t\t<index>4</index>\n"
                           "\t\t<name />\n"
                           "\t\t<state>\n"
                           "\t\t\t<id>1</id>\n"
                           "\t\t\t<SizeImage>16,8</SizeImage>\n"
                           "\t\t\t<MimeType>image/png</MimeType>\n"
                           "\t\t\t<PixelFormat>2498570</PixelFormat>\n"
                           "\t\t\t<ImageFlags>2</ImageFlags>\n"
                           "\t\t\t<Transparent>true</Transparent>\n"
                           "\t\t\t<TransparentColor>16711935</TransparentColor>\n"
                           "\t\t\t<StreamData>iQD/</StreamData>\n"
                           "\t\t</state>\n"
                           "\t</image>\n"
                           "</ImageLibrary>\n";

    // The file: its mark, the CRC-32 of the text, low byte first, and the text under the scramble.
    const QByteArray file = *ReadWholeFile(path, FileBound::Project);
    // The bytes spell FLB1, then the checksum 0x5FB3409D, then eight scrambled bytes.
    EXPECT_EQ(file.first(16), Hex("46 4C 42 31 9D 40 B3 5F 66 FC A8 7C 3A 8F 1A 78"));
    QByteArray text = file.sliced(8);
    quint8 mask = 0x5A;
    for (char& byte : text) {
        byte = static_cast<char>(byte ^ mask);
        // The cast keeps the mask within 0 to 255. The first byte is 66 ^ 5A = 3C, which is <; the
        // next mask is 90 * 5 + 1 = 451, cut to 195 = C3, and FC ^ C3 = 3F, which is ?.
        mask = static_cast<quint8>(mask * 5 + 1);
    }
    EXPECT_EQ(text.toStdString(), xml.toStdString());

    // The project's unit: after the common header its mark, the number of libraries and each one's name and text.
    CVisualPanelResourceManager manager;
    CVisualPanelImageLib* own = manager.AddUserLibrary();
    *own->AddImage(4)->AddState(1) = lit;
    const QByteArray unit = StoredBytes(manager);
    const qsizetype mark = unit.indexOf("IMG1");
    ASSERT_GT(mark, 0);
    // The mark takes 4 bytes, the count 4, the name 1 for its length and 8 for UserLib1, and the
    // length of the text 4: 21 in all. Numbers stand low byte first, so A5 01 00 00 is 0x1A5 =
    // 421, and the text runs to the end of the unit.
    EXPECT_EQ(unit.sliced(mark, 21), Hex("49 4D 47 31 01 00 00 00 08 55 73 65 72 4C 69 62 31 A5 01 00 00"));
    EXPECT_EQ(unit.sliced(mark + 21).toStdString(), xml.toStdString());
    EXPECT_EQ(xml.size(), 0x1A5);
}

} // namespace
