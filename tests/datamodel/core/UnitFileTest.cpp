/*
 * Checks how project units are saved and loaded. One Fill overload per unit type puts distinct
 * content into it, so that a single typed fixture can run the same tests on all of them: save and
 * reopen, then damaged files. Units are compared by their stored bytes, so two units count as
 * equal when they would write the same file. The last two tests look at single values and at
 * versions.
 */
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/monitor/ElemMonitData.h"
#include "datamodel/core/panel/VisualPanelData.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/units/POUFileData.h"
#include "platform/Files.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

namespace {

// Each unit is filled with the given text, so that two fillings differ in everything that is stored.

CLVTData LocalsWith(const QString& text)
{
    CLVTData locals;
    locals.Add(CLVTItem(ParamType::InOut, text, DataType::Real, text));
    // No hardware model is given here, yet addresses are still assigned; Fill for instruction
    // lists relies on that to find V0.
    locals.ReAssignAddress(0, nullptr);
    return locals;
}

void Fill(CDBFileData& unit, const QString& text)
{
    unit.SetText("D0 1 //" + text);
    // The marker's line comes from the text length, so that markers differ between two fillings
    // too.
    unit.AddMarker(text.size(), MarkerKind::Error);
}

void Fill(CILFileData& unit, const QString& text)
{
    unit.SetText("LD V0 //" + text);
    *unit.GetLVTData() = LocalsWith(text);
    // Must come last: it replaces V0 by the local variable's name and so needs both the text and
    // the locals in place.
    unit.SetAddressWay(AddressWay::Symbols, nullptr);
}

void Fill(CGVTFileData& unit, const QString& text)
{
    unit.Define("X10", text, text)->SetIsKeywordName(true);
    unit.Define("U0.1", "Level")->SetRW("R");
}

void Fill(CCRTFileData& unit, const QString& text)
{
    CCRTRefItem row;
    row.SetFileName(text);
    row.SetElemName("D1");
    row.SetSFCRow(4);
    unit.Add(row);
    unit.AddPassiveElem(text, "D", 2, 1);
    unit.CryptChange(text, true);
}

void Fill(CPOUFileData& unit, const QString& text)
{
    const CLVTData locals = LocalsWith(text);
    unit.AddPOU(3, ProgType::Subroutine, text, &locals, "c2VjcmV0");
}

void Fill(CElemMonitData& unit, const QString& text)
{
    unit.GetElemMonitArray().AddElem(text, DataType::DInt);
    unit.GetElemMonitArray().GetAt(0).SetNewValue("-5");
}

void Fill(CMonitChartData& unit, const QString& text)
{
    unit.GetAxisX().timeDescriptions.push_back({7, text});
    COscilloAxisY& curve = unit.AddCurve();
    curve.name = text;
    curve.AddPoint({5, 1.5});
}

void Fill(CVisualPanelData& unit, const QString& text)
{
    unit.SetXml("<panel>" + text + "</panel>");
}

void Fill(CVisualPanelResourceManager& unit, const QString& text)
{
    CVisualPanelImageInfo* const image = unit.AddUserLibrary()->AddImage();
    image->Name = text;
    image->AddState(1)->StreamData = Hex("00 FF 10");
}

// Mixes Chinese with ö and ß, which code page 936 does not have, so storing in that code page
// would lose characters.
const QString MixedText = QString::fromUtf8("电机_Größe");

template <typename Unit>
class EveryUnit : public testing::Test
{
protected:
    EveryUnit()
    {
        Fill(saved, MixedText);
        saved.SetPassword("secret");
        Fill(other, "Pump");
    }

    // Declared before path, whose value is built from it; the directory and its files are removed
    // with the fixture.
    const QTemporaryDir folder;
    const QString path = folder.filePath("unit");
    Unit saved;
    Unit other;
};

using Units = testing::Types<CDBFileData, CILFileData, CGVTFileData, CCRTFileData, CPOUFileData, CElemMonitData,
                             CMonitChartData, CVisualPanelData, CVisualPanelResourceManager>;
TYPED_TEST_SUITE(EveryUnit, Units);

TYPED_TEST(EveryUnit, ComesBackFromItsFileEqualAndLocked)
{
    ASSERT_TRUE(this->saved.SaveFile(this->path));
    EXPECT_FALSE(ReadWholeFile(this->path, FileBound::Project)->contains("secret"));
    // Saving with a password leaves the open unit usable; only the unit loaded from that file is
    // locked.
    EXPECT_FALSE(this->saved.IsDataCrypted());

    ASSERT_TRUE(this->other.OpenFile(this->path));
    EXPECT_EQ(StoredBytes(this->other), StoredBytes(this->saved));
    EXPECT_EQ(this->other.GetPassword(), "secret");
    EXPECT_TRUE(this->other.IsDataCrypted());
}

TYPED_TEST(EveryUnit, IsUntouchedByACutOrChangedFile)
{
    ASSERT_TRUE(this->saved.SaveFile(this->path));
    const QByteArray enciphered = *ReadWholeFile(this->path, FileBound::Project);
    const QByteArray plain = StoredBytes(this->saved);
    const QByteArray before = StoredBytes(this->other);
    // Replaces the whole file and tries to load it into the same unit each time, so the damage of
    // many failed attempts would add up. The file is closed first, because buffered bytes might
    // not be on disk yet.
    const auto opens = [this](const QByteArray& bytes) {
        QFile file(this->path);
        EXPECT_TRUE(file.remove() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        return this->other.OpenFile(this->path);
    };

    for (qsizetype index = 0; index < enciphered.size(); ++index) {
        QByteArray changed = enciphered;
        // Flipping the lowest bit is sure to change the byte, whatever its value.
        changed[index] = static_cast<char>(changed[index] ^ 1);
        ASSERT_FALSE(opens(changed)) << "changed at " << index;
        ASSERT_FALSE(opens(enciphered.first(index))) << "cut at " << index;
    }
    // Without the cipher's protection, the unit's own reader has to notice.
    for (qsizetype size = 0; size < plain.size(); ++size)
        ASSERT_FALSE(opens(plain.first(size))) << "plain, cut at " << size;
    EXPECT_EQ(StoredBytes(this->other), before);
    // A file that was never enciphered still opens, which also shows that the failures above came
    // from the cuts.
    EXPECT_TRUE(opens(plain));
}

TEST(UnitFile, KeepsItsTextsAndMarkers)
{
    CILFileData saved;
    Fill(saved, MixedText);
    saved.AddMarker(3, MarkerKind::Bookmark);
    CILFileData loaded;
    ASSERT_TRUE(LoadBytes(loaded, StoredBytes(saved)));
    EXPECT_EQ(loaded.GetText(), "LD #" + MixedText + " //" + MixedText);
    EXPECT_EQ(loaded.GetAddressWay(), AddressWay::Symbols);
    EXPECT_EQ(*loaded.GetLVTData(), *saved.GetLVTData());
    // Fill sets no marker on an instruction list, so the bookmark is the first.
    EXPECT_EQ(loaded.GetMarker(0), (tagMarker{3, MarkerKind::Bookmark}));

    CVisualPanelData large;
    // More than the 65,535 characters that a 16-bit length could express.
    large.SetXml(QString(70'000, 'x'));
    CVisualPanelData panel;
    ASSERT_TRUE(LoadBytes(panel, StoredBytes(large)));
    EXPECT_EQ(panel.GetXml(), large.GetXml());
}

TEST(UnitFile, KnowsTheVersionThatWroteItAndRefusesOtherKinds)
{
    const QByteArray body = "DB 1" + Hex("01 41 00000000");
    CDBFileData unit;
    ASSERT_TRUE(LoadBytes(unit, UnitHeaderBytes("3.9") + body));
    EXPECT_FALSE(unit.IsCurrentVersion());
    // The comparison includes the same version: 3.9 counts as new enough for 3.9.
    EXPECT_TRUE(unit.IsVerNewThanSpecVer("3.9"));
    EXPECT_FALSE(unit.IsVerNewThanSpecVer("4.0"));
    // Storing writes the current version whatever was loaded, and the unit itself counts as
    // current from then on.
    EXPECT_EQ(StoredBytes(unit), UnitHeaderBytes("5.4") + body);
    EXPECT_TRUE(unit.IsCurrentVersion());

    EXPECT_FALSE(LoadBytes(unit, UnitHeaderBytes("6.0") + body));
    CVisualPanelData panel;
    // The header names only a version, so the refusal has to come from the content behind it.
    EXPECT_FALSE(LoadBytes(panel, StoredBytes(unit)));
}

} // namespace
