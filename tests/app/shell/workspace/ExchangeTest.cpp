/*
 * Takes program units and the table of global variables out of one project and into another, and
 * checks what a bad file or a clash does on the way. Units go through CDLGProgInOrOut as .VUR
 * files, variables through CVariableExchange as an .xls sheet, and Python's xlrd and xlwt serve as
 * a reader and a writer independent of the program. Transfer fills in the dialog's grid and
 * scripts the closing summary itself, so a test scripts the messages before it in the order they
 * come.
 */
#include "app/framework/grid/VSFlexGrid.h"
#include "app/shell/exchange/DLGProgInOrOut.h"
#include "app/shell/exchange/Spreadsheet.h"
#include "app/shell/exchange/VariableExchange.h"
#include "app/shell/units/DlgIntrSel.h"
#include "app/shell/units/DlgProgProperty.h"
#include "platform/Files.h"
#include "tests/app/shell/workspace/WorkspaceFixture.h"

#include <QLabel>
#include <QProcess>
#include <QtEndian>

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

/// Runs the script with the file as `path`, and gives what it prints.
QString Python(const QString& script, const QString& path)
{
    QProcess python;
    // -X utf8 makes Python print UTF-8 whatever the locale, which the decoding below relies on.
    // The script finds the file in path.
    python.start("/usr/bin/python3",
                 {"-X", "utf8", "-c", "import sys, xlrd, xlwt\npath = sys.argv[1]\n" + script, path});
    python.waitForFinished();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    return QString::fromUtf8(python.readAllStandardOutput());
}

void WriteWithXlwt(const QString& path, const QString& rows)
{
    // rows is Python code for a list of tuples. The sheet comes second in the book and has Address
    // before Name, so an import must find the sheet and the columns by name and not by position.
    Python("book = xlwt.Workbook()\nbook.add_sheet('Other')\nsheet = book.add_sheet('GLOBAL_VARIENT')\n"
           "for r, row in enumerate([('Address', 'Name', 'Comment')] + " +
               rows +
               "):\n"
               "  for c, cell in enumerate(row): sheet.write(r, c, cell)\nbook.save(path)",
           path);
}

} // namespace

/// Readers find a record by its type and length, and the sheet by the offset that the book gives for it.
TEST(Spreadsheet, WritesTheRecordsThatReadersExpect)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("bytes.xls");
    QString error;
    ASSERT_TRUE(WriteSpreadsheet(path, "GLOBAL_VARIENT", {{"Name"}, {"温", {}, "D0"}}, error)) << qPrintable(error);
    const QByteArray file = ReadWholeFile(path, FileBound::Project).value();

    // The spaces of the hexadecimal texts part the fields.
    EXPECT_TRUE(file.startsWith(QByteArray::fromHex("d0cf11e0 a1b11ae1")));
    // The two patterns differ in one field, 0500 against 1000, which tells the start of the book
    // from the start of a sheet.
    const qsizetype book = file.indexOf(QByteArray::fromHex("0908 1000 0006 0500 bb0d cc07 00000000 06000000"));
    const qsizetype sheet = file.indexOf(QByteArray::fromHex("0908 1000 0006 1000 bb0d cc07 00000000 06000000"));
    ASSERT_GE(book, 0);
    ASSERT_GT(sheet, book);
    // The sheet's entry in the book: its offset in the stream, visible, a worksheet, and its name.
    const QByteArray name = QByteArray::fromHex("0e 01") + QByteArray("G\0L\0O\0B\0A\0L\0_\0V\0A\0R\0I\0E\0N\0T\0", 28);
    // In the name, 0e is its length, 14 characters, which take 28 bytes. The explicit 28 is
    // needed, as the literal has zeros in it.
    const qsizetype entry = file.indexOf(QByteArray::fromHex("00 00") + name, book);
    ASSERT_GT(entry, book);
    // entry points at the two zero bytes, so the offset lies 4 bytes and the record's head 8 bytes
    // before it. The length 2400 is 36: 4 for the offset, 2 for these zeros, 2 for 0e 01 and 28
    // for the characters.
    EXPECT_EQ(file.sliced(entry - 8, 4), QByteArray::fromHex("8500 2400"));
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + entry - 4), sheet - book);

    // Row, column, cell format, then the length of the text, its flag of 16-bit characters and the characters.
    const qsizetype heading = file.indexOf(QByteArray::fromHex("0402 1100 0000 0000 0f00 0400 01 4e00 6100 6d00 6500"));
    // The text 296e is U+6E29 with its low byte first. The length 0b00 is 11: nine bytes ahead of
    // the characters and two for this one.
    const qsizetype chinese = file.indexOf(QByteArray::fromHex("0402 0b00 0100 0000 0f00 0100 01 296e"));
    const qsizetype address = file.indexOf(QByteArray::fromHex("0402 0d00 0100 0200 0f00 0200 01 4400 3000"));
    EXPECT_GT(heading, sheet);
    EXPECT_GT(chinese, heading);
    EXPECT_GT(address, chinese);
    // Nine bytes would be a record with no characters, here for row 1, column 1; an empty cell
    // gets no record at all.
    EXPECT_EQ(file.indexOf(QByteArray::fromHex("0402 0900 0100 0100")), -1) << "an empty cell is written";
}

class Exchange : public Workspace
{
protected:
    /// Ticks the row of each source, and gives it the target name.
    void Transfer(CDLGProgInOrOut::Mode mode, const std::map<QString, QString>& rows, const QString& summary)
    {
        CDLGProgInOrOut dialog(mode, app.Services(), app.Session(), app.Units());
        dialog.show();
        auto& grid = Child<CVSFlexGrid>(dialog, "programs");
        for (const auto& [source, target] : rows) {
            const int row = grid.FindRow(source, 1, CDLGProgInOrOut::Source, Qt::CaseSensitive, true);
            grid.SetChecked(row, CDLGProgInOrOut::Tick, true);
            grid.SetText(row, CDLGProgInOrOut::Target, target);
        }
        SaveScreenshot(dialog, mode == CDLGProgInOrOut::Mode::Import ? "import-programs" : "export-programs");
        dialogs.ExpectMessage(summary);
        dialog.Run();
    }

    using enum CDLGProgInOrOut::Mode;
    const QString sheet = folder.filePath("变量.xls");
    CVariableExchange variables{app.Services()};
};

TEST_F(Exchange, AUnitAndTheVariablesReachAnotherProject)
{
    Type(Subroutine, "LD X3\nOUT Y4\n");
    Transfer(Export, {{"SBR0", "Motor"}}, "Exported: 1. Failed: 0");
    app.Hardware().AddModule(302);
    Globals().Define("D10", "速度", "it's 转/分");
    Globals().Define("D2", "Count");
    Globals().Define("SM0", "Running");
    Globals().Define("U0.1", "Level");
    ASSERT_TRUE(variables.ExportGVT(sheet));
    const QString read = Python("for row in xlrd.open_workbook(path).sheet_by_name('GLOBAL_VARIENT').get_rows():\n"
                                "  print('|'.join(cell.value for cell in row))",
                                sheet);
    EXPECT_TRUE(read.startsWith("Name|Address|Comment\n"));
    // D2 comes before D10, so the rows go by number and not by text or by the order of definition.
    EXPECT_TRUE(read.contains("Count|D2|\n速度|D10|it's 转/分\n")) << qPrintable(read);
    variables.ImportGVT(sheet);
    EXPECT_EQ(AddressOf("Running"), "SM0");
    EXPECT_EQ(AddressOf("Level"), "U0.1");

    // A damaged file in the folder must not keep Motor from being listed.
    ASSERT_TRUE(WriteFileSafely(folder.filePath("Broken.VUR"), "no program"));
    NewProject("Other");
    app.Windows().OpenFileById(UnitId::GlobalVariables);
    // Module 302 is added to this project after the import. Level must keep its address U0.1 all
    // the same, and be there exactly once when the module has come.
    variables.ImportGVT(sheet);
    SaveAndReopen();
    Transfer(Import, {{"Motor", "Pump"}}, "Imported: 1. Failed: 0");
    app.Hardware().AddModule(302);
    SaveAndReopen();
    EXPECT_THAT(Children(NodeKind::Subroutines), ElementsAre("SBR0", "Pump"));
    EXPECT_EQ(TextOf(Subroutine + 1), "LD X3 OUT Y4");
    EXPECT_EQ(AddressOf("速度"), "D10");
    EXPECT_EQ(Globals().GetAllGVTItemByName("Level").size(), 1U);
    EXPECT_EQ(AddressOf("Level"), "U0.1");
}

TEST_F(Exchange, APipeADeviceOrAHugeFileIsNotReadButNamedWithTheReason)
{
    Type(Subroutine, "LD X3\n");
    Transfer(Export, {{"SBR0", "Motor"}}, "Exported: 1");
    // Opening a pipe without a writer would block, and /dev/zero has no end, so the kind of file
    // must be looked at before reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("Pipe.VUR")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("Zero.VUR")));
    QFile huge(folder.filePath("Huge.VUR"));
    // The 64-bit type is needed: 2 << 30 is 2147483648, one more than a 32-bit int holds.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(2) << 30));
    huge.close();
    ASSERT_TRUE(WriteFileSafely(folder.filePath("Broken.VUR"), "no program"));
    {
        CDLGProgInOrOut dialog(Import, app.Services(), app.Session(), app.Units());
        dialog.show();
        const QString refusals = Child<QLabel>(dialog, "refusedFiles").text();
        SaveScreenshot(dialog, "import-programs-refused");
        // The heading and Motor; the four others are refused with a reason.
        EXPECT_EQ(Child<CVSFlexGrid>(dialog, "programs").GetRows(), 2);
        for (const QString& expected : {folder.filePath("Pipe.VUR") + " is not a file but a folder, a device or a pipe",
                                        folder.filePath("Zero.VUR") + " is not a file but a folder, a device or a pipe",
                                        folder.filePath("Huge.VUR") + " has 2147483648 bytes",
                                        folder.filePath("Broken.VUR") + ": The file is damaged"})
            EXPECT_TRUE(refusals.contains(expected)) << refusals.toStdString() << "\n" << expected.toStdString();
    }
    Transfer(Import, {{"Motor", "Pump"}}, "Imported: 1. Failed: 0");
    EXPECT_THAT(Children(NodeKind::Subroutines), ElementsAre("SBR0", "Pump"));

    ASSERT_EQ(::mkfifo(QFile::encodeName(sheet), 0600), 0);
    dialogs.ExpectMessage(sheet + " is not a file but a folder, a device or a pipe");
    variables.ImportGVT(sheet);
}

TEST_F(Exchange, AnImportReplacesOnlyWhatItMay)
{
    Type(Subroutine, "LD X3\n");
    app.Units().AddInterruptRoutines({.name = "Edge", .interruptNumber = 0}, 1);
    Transfer(Export, {{"SBR0", "Sub"}, {"Edge_0", "Edge_0"}}, "Exported: 2");
    dialogs.ExpectMessage("cannot be used");
    Transfer(Export, {{"SBR0", "../Outside"}}, "Failed: 1");

    dialogs.ExpectMessage("one word");
    Transfer(Import, {{"Sub", "Main motor"}}, "Failed: 1");
    // MAIN0 is a main program, and a subroutine must not take its place.
    dialogs.ExpectMessage("another kind");
    Transfer(Import, {{"Sub", "MAIN0"}}, "Failed: 1");
    Type(Subroutine, "OUT Y0\n");
    dialogs.ExpectMessage("Replace it?");
    Transfer(Import, {{"Sub", "SBR0"}}, "Imported: 1");
    SaveAndReopen();
    EXPECT_EQ(TextOf(Subroutine), "LD X3");

    // Yes opens the properties to choose another number, and rejecting them leaves the number as
    // it is.
    const auto keepTheNumber = [&] {
        dialogs.ExpectMessage("Interrupt 0 already", QMessageBox::Yes);
        dialogs.Expect<CDlgProgProperty>([](CDlgProgProperty& dialog) { dialog.reject(); });
    };
    keepTheNumber();
    // The map goes by key, so Edge_0 comes first and fails as number 0 is taken. The sum is 1 for
    // two rows, since giving up ends the import before Sub has its turn.
    Transfer(Import, {{"Edge_0", "Second"}, {"Sub", "Later"}}, "Imported: 0. Failed: 1");
    dialogs.ExpectMessage("Replace it?");
    keepTheNumber();
    // Here the routine that holds number 0 is the one being replaced, so keeping the number is no
    // clash and the import goes through.
    Transfer(Import, {{"Edge_0", "Edge_0"}}, "Imported: 1");
    EXPECT_THAT(Children(NodeKind::Interrupts), ElementsAre("Edge_0"));

    dialogs.ExpectMessage("Interrupt 0 already", QMessageBox::Yes);
    dialogs.Expect<CDlgProgProperty>([&](CDlgProgProperty& properties) {
        // The choice of the interrupt opens inside the properties, so it gets a script of its own
        // before the click.
        CDialogScript choice;
        choice.Expect<CDlgIntrSel>([](CDlgIntrSel& dialog) {
            auto& free = Child<QTreeWidget>(dialog, "freeList");
            free.setCurrentItem(free.findItems("3", Qt::MatchExactly).value(0));
            dialog.accept();
        });
        Click(Child<QPushButton>(properties, "chooseInterrupt"));
        Child<QLineEdit>(properties, "name").setText("Rise");
        properties.accept();
    });
    Transfer(Import, {{"Edge_0", "Other"}}, "Imported: 1");
    // The name Rise from the properties wins over the target Other, and the number 3 gives id 99.
    EXPECT_THAT(Children(NodeKind::Interrupts), ElementsAre("Edge_0", "Rise_3"));
    EXPECT_EQ(Entry(96 + 3).POUID, 3);
}

TEST_F(Exchange, AnImportedRoutineMustFitTheModelAsOneAddedInTheTree)
{
    app.Units().AddInterruptRoutines({.name = "Free", .interruptNumber = CDlgIntrSel::NoInterrupt}, 1);
    Transfer(Export, {{"Free_-1", "Free"}}, "Exported: 1");
    const int limit = app.Units().GetPOUCounts().interruptLimit;
    ASSERT_GT(limit, 1);
    // One routine is there already, so limit - 1 more fill the model. Replacing one then still
    // works, as it adds none.
    for (int routine = 1; routine < limit; ++routine)
        app.Units().AddInterruptRoutines({.name = QString("R%1").arg(routine), .interruptNumber = -1}, 1);

    dialogs.ExpectMessage(QString("at most %1 interrupt routines").arg(limit));
    Transfer(Import, {{"Free", "More"}}, "Imported: 0. Failed: 1");
    EXPECT_EQ(Children(NodeKind::Interrupts).size(), limit);
    dialogs.ExpectMessage("Replace it?");
    Transfer(Import, {{"Free", "Free_-1"}}, "Imported: 1");
}

TEST_F(Exchange, AProtectedUnitArrivesLockedAndWhole)
{
    Type(Subroutine, "LD X3\n");
    app.Units().SetUnitProperties(Subroutine, {.name = "Recipe", .password = "secret"});
    Transfer(Export, {{"Recipe", "Recipe"}}, "Exported: 1");
    NewProject("Other");
    Type(Subroutine, "LD X7\n");
    dialogs.ExpectMessage("Replace it?");
    // One import replaces a unit with readable text and the other adds a new one; both must end up
    // locked, with the text of the file.
    Transfer(Import, {{"Recipe", "SBR0"}}, "Imported: 1");
    Transfer(Import, {{"Recipe", "Copy"}}, "Imported: 1");
    SaveAndReopen();
    for (const int id : {Subroutine, Subroutine + 1}) {
        EXPECT_TRUE(Entry(id).Data->IsDataCrypted());
        EXPECT_EQ(TextOf(id), "LD X3");
    }
}

TEST_F(Exchange, AForeignSheetIsCheckedRowByRow)
{
    // What must come out: d1 is taken as D1, and the numbers as the texts 12 and 1.5; both
    // variables named Twice and the one named MOV are kept but marked; the row without an address,
    // sm10, D01, which is D1 again, and Q7 are left out.
    WriteWithXlwt(sheet,
                  "[('d1', '温度', 12), ('D2', 'Twice', 1.5), ('D3', 'Twice', ''), ('D4', 'MOV', ''), ('', 'Lost'),"
                  " ('sm10', 'Lower'), ('D01', 'Again'), ('Q7', 'Wrong')]"
                  " + [('M%d' % n, 'Relay%d' % n, '很长的注释' * 9 + str(n)) for n in range(2000)]");
    dialogs.ExpectMessage("D01 occurs more than once");
    dialogs.ExpectMessage("Q7 is not a valid");
    variables.ImportGVT(sheet);
    EXPECT_EQ(AddressOf("温度"), "D1");
    EXPECT_EQ(Globals().FindGVTItemByAddress("D1")->GetComment(), "12");
    EXPECT_EQ(Globals().FindGVTItemByAddress("D2")->GetComment(), "1.5");
    for (const auto& [address, check] : {std::pair{"D2", 1U}, {"D3", 1U}, {"D4", 8U}})
        EXPECT_EQ(Globals().FindGVTItemByAddress(address)->GetCheckResult(), check);
    for (const char* name : {"Lost", "Lower", "Again", "Wrong"})
        EXPECT_EQ(AddressOf(name), "");
    ASSERT_EQ(Globals().GetSize(ElemClass::M), 2000);
    // Each comment ends in its own number, so a text that lands in another row shows.
    for (int number = 0; number < 2000; ++number)
        ASSERT_EQ(Globals().GetAt(ElemClass::M, number)->GetComment(),
                  QString("很长的注释").repeated(9) + QString::number(number));

    Globals().Define("SM0", "Running");
    Globals().Define("D9", "Mine", "typed by hand");
    // Define may have marked the session as changed; once cleared, the flag shows whether the
    // cancelled import touches it.
    app.Session().SetModifiedFlag(false);
    dialogs.ExpectMessage("Cancel ends the import and leaves the variable table as it was", QMessageBox::Cancel);
    variables.ImportGVT(sheet);
    EXPECT_EQ(AddressOf("Running"), "SM0");
    EXPECT_EQ(AddressOf("温度"), "D1");
    EXPECT_EQ(Globals().FindGVTItemByAddress("D9")->GetComment(), "typed by hand");
    EXPECT_EQ(Globals().GetSize(ElemClass::M), 2000);
    EXPECT_FALSE(app.Session().IsModified());
}

TEST_F(Exchange, AFailedImportOrExportLosesNothing)
{
    Globals().Define("D0", "Kept");
    ASSERT_TRUE(variables.ExportGVT(sheet));
    const QByteArray whole = ReadWholeFile(sheet, FileBound::Project).value();
    Globals().Define("D1", "Long", QString(5000, u'x'));
    dialogs.ExpectMessage("The comment of D1 (Long) has 5000 characters, and a cell of the sheet holds at most 4096");
    EXPECT_FALSE(variables.ExportGVT(sheet));
    // The comment is too long by 904 characters, and the refusal must come before the old file is
    // overwritten.
    EXPECT_EQ(ReadWholeFile(sheet, FileBound::Project), whole);

    for (const QByteArray& damaged : {QByteArray(), QByteArray("Name,Address"), whole.left(1500)}) {
        ASSERT_TRUE(WriteFileSafely(sheet, damaged));
        dialogs.ExpectMessage("cannot be imported");
        variables.ImportGVT(sheet);
    }
    QString error;
    ASSERT_TRUE(WriteSpreadsheet(sheet, "GLOBAL_VARIENT", {{"Name", "Comment"}}, error));
    dialogs.ExpectMessage("no column named Address");
    variables.ImportGVT(sheet);
    EXPECT_EQ(AddressOf("Kept"), "D0");

    // One byte turns the cell of D0 into a record of the sheet's size, after which the library writes beyond its
    // cells and crashes.
    SheetRows rows{{"Name", "Address", "Comment"}};
    for (int number = 0; number < 50; ++number)
        rows.push_back({QString("名%1").arg(number), QString("D%1").arg(number), "注释"});
    ASSERT_TRUE(WriteSpreadsheet(sheet, "GLOBAL_VARIENT", rows, error));
    QByteArray overrun = ReadWholeFile(sheet, FileBound::Project).value();
    const qsizetype cell = overrun.indexOf(QByteArray::fromHex("0402 0d00 0100 0100 0f00 0200 01 4400 3000"));
    ASSERT_GT(cell, 0);
    // The type changes from 04 to 00 in its first byte, while the length and the fields after it
    // stay.
    overrun[cell] = 0x00;
    ASSERT_TRUE(WriteFileSafely(sheet, overrun));
    dialogs.ExpectMessage("damaged");
    variables.ImportGVT(sheet);
    EXPECT_EQ(AddressOf("Kept"), "D0");
}

TEST_F(Exchange, ASheetWithACellFarAwayIsReadInItsThreeColumns)
{
    // The heading is row 0, D5 row 1, and 65533 empty rows follow, so the text far stands in row
    // 65535, column 255, the last cell of an .xls sheet. Room for all 65536 * 256 cells would be
    // over 16 million for one variable.
    WriteWithXlwt(sheet, "[('D5', '电机', '注释')] + [()] * 65533 + [('',) * 255 + ('far',)]");
    variables.ImportGVT(sheet);
    EXPECT_EQ(AddressOf("电机"), "D5");
    ASSERT_TRUE(Globals().FindGVTItemByAddress("D5"));
    EXPECT_EQ(Globals().FindGVTItemByAddress("D5")->GetComment(), "注释");
}
