#include "compiler/image/TableParts.h"

#include "compiler/image/Coding.h"
#include "compiler/verify/Operand.h"
#include "datamodel/core/variables/GVTFileData.h"

namespace {

constexpr int DataAddressWidth = 10;

bool IsElement(const QString& address)
{
    const std::optional<ParsedOperand> parsed = ParseOperand(address);
    return parsed && std::holds_alternative<tagElementOperand>(*parsed);
}

void TransferVariables(CArchive& archive, std::vector<tagGlobalVariable>& variables)
{
    archive.TransferList(variables, [&archive](tagGlobalVariable& variable) {
        archive.Transfer(variable.Address, variable.Name, variable.Comment);
        if (!IsElement(variable.Address))
            archive.Fail();
    });
}

} // namespace

QByteArray EncodeGlobals(const CGVTFileData& globals)
{
    std::vector<tagGlobalVariable> variables;
    for (int list = 0; list < CGVTFileData::ListCount; ++list) {
        for (const auto& item : globals.GetItems(ElemClass(list))) {
            // The comments of system elements come from the model's description.
            const tagGlobalVariable variable{item->GetAddress(), item->IsNameOk() ? item->GetName() : QString(),
                                             item->GetRW().isEmpty() ? item->GetComment() : QString()};
            const bool isFilledIn = !variable.Name.isEmpty() || !variable.Comment.isEmpty();
            if (isFilledIn && item->IsAddressOk() && IsElement(variable.Address))
                variables.push_back(variable);
        }
    }
    CArchive part = CArchive::ForStoring();
    TransferVariables(part, variables);
    return part.Bytes();
}

std::optional<std::vector<tagGlobalVariable>> DecodeGlobals(const QByteArray& body)
{
    CArchive part = CArchive::ForLoading(body);
    std::vector<tagGlobalVariable> variables;
    TransferVariables(part, variables);
    return part.Ok() && part.AtEnd() ? std::optional(std::move(variables)) : std::nullopt;
}

QByteArray EncodeDataBlock(std::span<const tagDataLine> lines)
{
    CArchive part = CArchive::ForStoring();
    WriteNumber(part, lines.size());
    for (const tagDataLine& line : lines) {
        part.Write<quint16>(quint16(line.Address->Register));
        part.Write<quint8>(line.Address->IsWide);
        WriteNumber(part, line.Values.size());
        for (const QString& value : line.Values)
            WriteOperand(part, value);
    }
    return part.Bytes();
}

std::optional<QString> DecodeDataBlock(const QByteArray& body)
{
    CArchive part = CArchive::ForLoading(body);
    QString text;
    for (qsizetype lines = ReadItemCount(part); lines > 0 && part.Ok(); --lines) {
        const tagDataAddress address{part.Read<quint16>(), part.Read<quint8>() != 0};
        QStringList values;
        for (qsizetype left = ReadItemCount(part); left > 0 && part.Ok(); --left)
            values << ReadOperand(part);
        if (!CheckDataValues(values, address, std::numeric_limits<quint16>::max()).empty())
            return std::nullopt;
        text += address.Text().leftJustified(DataAddressWidth) + values.join(u", ") + "\r\n";
    }
    return part.Ok() && part.AtEnd() ? std::optional(text) : std::nullopt;
}
