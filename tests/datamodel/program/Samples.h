/*
 * Holds the ladder and chart samples that several tests share. The ladder sample is text for
 * FillLadder, while the chart is built cell by cell: Place sets steps, transitions and the like,
 * and a local helper sets the lines between them. Tests address fixed cells, such as row 1 of the
 * ladder or the step at {5, 0}, so moving a cell here breaks them.
 */
#pragma once

#include "datamodel/program/sfc/SFCFileData.h"
#include "datamodel/program/sfc/SFCLine.h"
#include "tests/support/ladder/LadderPicture.h"

// Each string is a row with its cells parted by commas: "." is a gap, "-" a wire, and a leading
// "|" a vertical line down to the next row. Wide instructions count in full: LD>= D0 100 fills
// columns 1 to 3, so the "|-" after it stands in column 4, right above MOV in the next row.
inline const QStringList EveryLadderKind = {
    "//Start and stop 启动与停止",
    "LD X0, |LDI X1, LDP X2, LDF PX3, EU, ED, INV, OUT Y0",
    "LD Y0, |",
    "LDI M7",
    "STL S20, LD>= D0 100, |-, DMOV D10 D20",
    "., ., ., ., MOV 5 V0",
    "LD LM0, -, CALL Conveyor_Start D0 M1",
    "LD SM0, ASC \"a b\" D100",
};

inline SFCElementPtr Place(CSFCFileData& chart, SFCKind kind, tagElemPosition position, const QString& address = {},
                           const QStringList& ladder = {}, const QString& comment = {})
{
    const SFCElementPtr element = CSFCElementBase::CreateElem(kind, position, address);
    element->SetComment(comment);
    // Kinds without an inner ladder, such as Jump, ignore the rows passed in.
    if (element->HasInnerLAD())
        FillLadder(*element->GetLDData(), ladder);
    chart.GetSFCElemMap().SetAt(element);
    return element;
}

/// A block, then a selection whose left way opens and closes a simultaneous branch.
inline void FillWithEveryChartKind(CSFCFileData& chart)
{
    using enum SFCKind;
    // The four directions tell on which sides the line leaves its cell, and they must match the
    // neighbours. The last flag marks the lines of a simultaneous branch.
    const auto line = [&](tagElemPosition position, bool up, bool down, bool left, bool right, bool parallel) {
        chart.GetSFCElemMap().SetAt(std::make_shared<CSFCLine>(position, up, down, left, right, parallel));
    };
    Place(chart, LadderBlock, {0, 0}, "LAD0", {"LD SM1, SET S0"}, "First scan");
    Place(chart, InitialStep, {1, 0}, "S0", {"LD SM0, CALL Home"},
          "Waiting for the start button, 等待启动, for as long as it takes");
    line({2, 0}, true, true, false, true, false);
    line({2, 1}, false, false, true, true, false);
    line({2, 2}, false, true, true, false, false);
    Place(chart, Transition, {3, 0}, {}, {"LD X0, TRANS"}, "Start");
    Place(chart, Transition, {3, 2}, {}, {"-, TRANS"}, "Abort");
    Place(chart, Reset, {4, 2}, "S0");
    // The branch opens in row 4 and closes in row 6. Its right end at {6, 1} has no way down, so
    // the flow goes on in column 0 alone.
    line({4, 0}, true, true, false, true, true);
    line({4, 1}, false, true, true, false, true);
    Place(chart, Step, {5, 0}, "S20", {"LD LM0, OUT Y0"});
    Place(chart, Step, {5, 1}, "S1000");
    line({6, 0}, true, true, false, true, true);
    line({6, 1}, true, false, true, false, true);
    Place(chart, Transition, {7, 0}, {}, {"LD X1, TRANS"});
    Place(chart, Jump, {8, 0}, "S20");
}

inline void DeclareLocalBit(CLVTData& locals, const QString& name, const QString& comment = {})
{
    CLVTItem item(ParamType::Temp, name, DataType::Bool, comment);
    // The address is fixed, so a second variable declared this way in the same table would share
    // LM0.
    item.SetAddress("LM0");
    locals.Add(item);
}
