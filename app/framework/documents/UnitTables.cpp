/*
 * Derives a unit's record among the program units, and its cross references with the implicitly
 * used elements. RebuildCrossReferences picks a routine by the dynamic type of the unit's data.
 * That routine makes one builder, whose constructor removes the unit's old rows, and feeds it text
 * lines, ladder elements or chart elements. Symbols in instructions become addresses before these
 * are verified, so the rows do not depend on the form in which the unit is shown.
 */
#include "app/framework/documents/UnitTables.h"

#include "app/framework/elements/ElemAddressParser.h"
#include "app/services/Project.h"
#include "compiler/ILParser.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/files/Codecs.h"
#include "datamodel/core/units/CRTFileData.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"

namespace {

QString ContextOf(ElemKind kind, const QString& mnemonic)
{
    switch (kind) {
    case ElemKind::LD:
        return "-| |-";
    case ElemKind::LDI:
        return "-|/|-";
    case ElemKind::Out:
        return "-( )-";
    case ElemKind::STL:
        return "<STL>";
    default:
        return mnemonic;
    }
}

/// Removes a unit's rows on construction, and adds the new ones.
class CCrossRefBuilder
{
public:
    // The table and the parser are dereferenced here, so both must exist; RebuildCrossReferences
    // tests that before it calls a routine. One builder must serve the whole unit, because a
    // second one under the same name would delete the rows that the first had added.
    CCrossRefBuilder(CProFileData& unit, const QString& name, IModuleContext& module)
        : m_name(name), m_table(*module.GetDataCenter().GetCRTData()),
          m_verifier(*module.GetILParser()), m_symbols{module.GetDataCenter().GetGVTData(), unit.GetLVTData()},
          m_parser(module.GetDataCenter())
    {
        m_verifier.SetCurrentCompileFile(name);
        m_table.DelPassiveElem(name);
        m_table.DelFromCRT(name);
    }

    void AddLine(const QString& shownLine, int lineNumber)
    {
        const QString line = m_symbols.ConvertLine(shownLine, AddressWay::Addresses);
        // The result is not used here; the call is made for the implicitly used elements that
        // verifying records.
        Verify(line);
        // Operands count from the first blank on, which a formatted line has before its first operand.
        const qsizetype firstBlank = line.indexOf(u' ');
        const std::vector<QStringView> words = SplitILLine(line).words;
        for (const QStringView word : words) {
            // The words are views into `line`, so the distance between the pointers is the column,
            // counted in the converted line. In "LD X0" the blank is at 2 and the mnemonic at 0,
            // so only X0, at column 3, is tried as an operand.
            const auto column = static_cast<int>(word.constData() - line.constData());
            QString element = word.toString();
            // Parse comes last because it rewrites `element` in its composed form, which the row
            // then stores.
            if (firstBlank > 0 && column > firstBlank && m_parser.Parse(element))
                m_table.Add(Row(element, words.front().toString(), {lineNumber, column}));
        }
    }

    // `owner` is the chart element that holds the ladder, or null when the ladder is a unit of its
    // own.
    void AddLadder(const CLDFileData& ladder, const CSFCElementBase* owner)
    {
        for (const LDElementPtr& element : ladder.GetElements()) {
            if (IsLineKind(element->GetType()) || element->GetType() == ElemKind::Comment)
                continue;
            const tagCompileResult result =
                Verify(m_symbols.ConvertLine(element->GetWholeInstruction(), AddressWay::Addresses));
            for (const QString& operand : result.Operands) {
                m_analyser.Analyse(operand);
                if (m_analyser.IsAddress())
                    Add(Row(operand, ContextOf(element->GetType(), result.Name), element->GetPosition()), owner, true);
            }
        }
    }

    /// A step, or the target of a jump or a reset.
    void AddStepOf(const CSFCElementBase& element)
    {
        const QString step = AddressOf(element);
        m_analyser.Analyse(step);
        // Filing an implicitly used element takes a register and an offset, which only an address
        // has. The row below is added in either case.
        if (m_analyser.IsAddress())
            m_table.AddPassiveElem(m_name, m_analyser.GetRegName(), m_analyser.GetRegOffset(), 1);
        Add(Row(step, {}, {}), &element, false);
    }

private:
    tagCompileResult Verify(const QString& line)
    {
        tagCompileResult result;
        m_verifier.ExecuteVerify(line, result, VerifyMode::RecordPassiveElements);
        return result;
    }

    QString AddressOf(const CSFCElementBase& element) const { return element.GetSoftAddr(true, m_symbols.globals); }

    CCRTRefItem Row(const QString& element, const QString& context, tagElemPosition position) const
    {
        CCRTRefItem row;
        row.SetFileName(m_name);
        row.SetElemName(element);
        row.SetConText(context);
        row.SetRow(position.Row);
        row.SetCol(position.Column);
        return row;
    }

    // Without an owner the row gets no place in a chart. A step's own row passes false for
    // `nameOwner`, since its element name is already the owner's address.
    void Add(CCRTRefItem row, const CSFCElementBase* owner, bool nameOwner)
    {
        if (owner) {
            row.SetSFCRow(owner->GetRow());
            row.SetSFCCol(owner->GetCol());
            if (nameOwner)
                row.SetSFCName(AddressOf(*owner));
        }
        m_table.Add(std::move(row));
    }

    QString m_name;
    CCRTFileData& m_table;
    CILParser& m_verifier;
    tagSymbolScope m_symbols;
    CElemAddressParser m_parser;
    CElemAddressAnalyse m_analyser;
};

} // namespace

void RegisterProgramUnit(const tagFileProp& unit, CDataCenter& dataCenter)
{
    if (!unit.Data)
        return;
    CBase64Coder password;
    password.Encode(unit.Data->GetPassword());
    dataCenter.GetPouData()->AddPOU(unit.POUID, unit.ProgType, unit.Caption, unit.Data->GetLVTData(),
                                    password.EncodedMessage());
}

void RebuildCrossReferences(const tagFileProp& unit, IModuleContext& module)
{
    if (!module.GetDataCenter().GetCRTData() || !module.GetILParser())
        return;
    if (auto* text = dynamic_cast<CILFileData*>(unit.Data.get()))
        g_fBuildILCrossRef(*text, unit.Caption, module);
    else if (auto* ladder = dynamic_cast<CLDFileData*>(unit.Data.get()))
        g_fBuildLDCrossRef(*ladder, unit.Caption, module);
    else if (auto* chart = dynamic_cast<CSFCFileData*>(unit.Data.get()))
        g_fBuildSFCCrossRef(*chart, unit.Caption, module);
}

void g_fBuildILCrossRef(CILFileData& unit, const QString& name, IModuleContext& module)
{
    CCrossRefBuilder builder(unit, name, module);
    // Rows count from 0, and an empty line takes a number too, so they stay in step with the text.
    int lineNumber = 0;
    for (const QString& line : unit.GetText().split(u'\n'))
        builder.AddLine(line, lineNumber++);
}

void g_fBuildLDCrossRef(CLDFileData& unit, const QString& name, IModuleContext& module)
{
    CCrossRefBuilder(unit, name, module).AddLadder(unit, nullptr);
}

void g_fBuildSFCCrossRef(CSFCFileData& unit, const QString& name, IModuleContext& module)
{
    CCrossRefBuilder builder(unit, name, module);
    // One element can pass both tests: it then adds a row for its step first, and after that the
    // rows of its inner ladder, with itself as their owner.
    for (const auto& [key, element] : unit.GetSFCElemMap()) {
        if (element->HasSoftAddr())
            builder.AddStepOf(*element);
        if (element->HasInnerLAD())
            builder.AddLadder(*element->GetLDData(), element.get());
    }
}
