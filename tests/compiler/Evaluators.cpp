/*
 * Runs the same bit logic either as a drawn ladder or as an instruction list and returns the coils
 * of one scan, so that the two results can be compared. Both runs ask `CScanMemory` for contacts
 * and edges. It keeps the last power by `place` alone, so a ladder and a list need a memory each,
 * and the same one must serve all scans of a program.
 */
#include "tests/compiler/Evaluators.h"

// SM0 is on without being set as an input. Any other operand must be among the inputs, or `at`
// throws.
bool CScanMemory::Contact(ElemKind kind, const QString& operand, int place)
{
    const bool on = operand == "SM0" || m_inputs.at(operand);
    if (kind == ElemKind::LD)
        return on;
    return Flow(kind == ElemKind::LDI ? ElemKind::INV : kind == ElemKind::LDP ? ElemKind::EU : ElemKind::ED, on, place);
}

// Stores the new power at each call, so it must run once per scan and place. A place not seen
// before counts as off: power 0, 1, 1, 0 gives 0, 1, 0, 0 for EU and 0, 0, 0, 1 for ED.
bool CScanMemory::Flow(ElemKind kind, bool power, int place)
{
    const bool before = std::exchange(m_before[place], power);
    return kind == ElemKind::INV ? !power : kind == ElemKind::EU ? power && !before : !power && before;
}

Bits ScanLadder(const CLDFileData& ladder, CScanMemory& memory)
{
    const int rows = ladder.GetMaxElemRow() + 2;
    std::vector<bool> power(rows, true);
    Bits coils;
    for (int column = 0; column < CLDElement::ColumnCount; ++column) {
        // The line at a row joins it to the row below. One pass down and one up are enough to
        // spread power from any row over a whole connected run.
        for (int row = 1; row < rows; ++row)
            power[row] = power[row] || (power[row - 1] && ladder.HasVerticalLine({row - 1, column}));
        for (int row = rows - 2; row >= 0; --row)
            power[row] = power[row] || (power[row + 1] && ladder.HasVerticalLine({row, column}));

        for (int row = 0; row < rows; ++row) {
            const LDElementPtr element = ladder.GetElemByCoor(row, column);
            const ElemKind kind = element ? element->GetType() : ElemKind::VerticalLine;
            if (kind == ElemKind::Out)
                coils[element->GetText()] = power[row];
            // An empty cell reads as VerticalLine and stops the power, just as the end of a rung
            // at a coil does.
            if (kind == ElemKind::Out || kind == ElemKind::VerticalLine)
                power[row] = false;
            else if (IsContactKind(kind))
                power[row] = memory.Contact(kind, element->GetText(), element->GetKey()) && power[row];
            else if (kind != ElemKind::HorizontalLine)
                power[row] = memory.Flow(kind, power[row], element->GetKey());
        }
    }
    return coils;
}

Bits ScanList(const QStringList& lines, CScanMemory& memory)
{
    using enum ElemKind;
    static const std::map<QString, ElemKind> kinds = {{"LD", LD},   {"AND", LD},  {"OR", LD},    {"LDI", LDI},
                                                      {"ANI", LDI}, {"ORI", LDI}, {"LDP", LDP},  {"ANDP", LDP},
                                                      {"ORP", LDP}, {"LDF", LDF}, {"ANDF", LDF}, {"ORF", LDF},
                                                      {"INV", INV}, {"EU", EU},   {"ED", ED}};
    // Each LD pushes the result before it, also at the start of a rung. Such leftovers do no harm,
    // since ANB and ORB take only the newest: `LD X0; LD X1; ORB` joins X1 with the X0 on top.
    std::vector<bool> blocks;
    std::vector<bool> kept;
    bool result = false;
    Bits coils;
    for (int place = 0; place < lines.size(); ++place) {
        const QString name = lines[place].section(' ', 0, 0);
        const QString operand = lines[place].section(' ', 1);
        if (name == "OUT") {
            coils[operand] = result;
        } else if (name == "ANB" || name == "ORB") {
            result = name == "ANB" ? result && blocks.back() : result || blocks.back();
            blocks.pop_back();
        } else if (name == "MPS") {
            kept.push_back(result);
        } else if (name == "MRD" || name == "MPP") {
            result = kept.back();
            // MPP drops the kept value that it has read, while MRD subtracts 0 and leaves it for
            // the next branch.
            kept.resize(kept.size() - (name == "MPP"));
        } else if (operand.isEmpty()) {
            result = memory.Flow(kinds.at(name), result, place);
        } else {
            // Worked out before it is combined, as `||` and `&&` could otherwise skip the call and
            // lose an edge.
            const bool contact = memory.Contact(kinds.at(name), operand, place);
            if (name.startsWith("LD"))
                blocks.push_back(std::exchange(result, contact));
            else
                result = name.startsWith("OR") ? result || contact : result && contact;
        }
    }
    return coils;
}
