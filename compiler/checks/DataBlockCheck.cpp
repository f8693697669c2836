/*
 * Turns the text of a data block into checked lines, from top to bottom, with `next` carrying the
 * address at which a line without one of its own continues. Registers are claimed as lines pass,
 * so that a second claim is noticed.
 */
#include "compiler/checks/DataBlockCheck.h"

#include "compiler/MessageCodes.h"
#include "compiler/code/Statement.h"

namespace {

/// Marks the line's registers, and gives the first that had its value already.
std::optional<int> Claim(const tagDataLine& line, std::vector<bool>& claimed)
{
    std::optional<int> twice;
    for (int number = line.Address->Register; number < line.NextAddress().Register; ++number) {
        if (claimed[number] && !twice)
            twice = number;
        claimed[number] = true;
    }
    return twice;
}

} // namespace

std::vector<tagDataLine> CheckDataBlock(const QString& text, int lastRegister, CDiagnostics& log)
{
    std::vector<tagDataLine> lines;
    std::vector<bool> claimed(lastRegister + 1);
    std::optional<tagDataAddress> next;
    int number = 0;
    for (const QString& lineText : LinesOf(text)) {
        const auto where = tagSourcePosition::OfLine(number++);
        tagDataLine line = SplitDataLine(lineText);
        if (!line.Address && line.Values.isEmpty())
            continue;
        if (!line.Address && !(line.Address = next)) {
            log.Report(where, {MessageCode::DataWithoutAddress});
            continue;
        }

        // Moved on even if the values turn out faulty, so one bad line does not leave the lines
        // after it without an address.
        next = line.NextAddress();
        const std::vector<tagVerifyError> errors = CheckDataValues(line.Values, *line.Address, lastRegister);
        for (const tagVerifyError& error : errors)
            log.Report(where, error);
        if (!errors.empty() || line.Values.isEmpty())
            continue;
        // Claim indexes `claimed` unchecked, so lines with errors must have been left out by now.
        // A line that repeats a register is reported but still returned.
        if (const std::optional<int> twice = Claim(line, claimed))
            log.Report(where, {MessageCode::DataTwice, {}, *twice});
        lines.push_back(std::move(line));
    }
    return lines;
}
