/*
 * Fuzzes the text a user can type, as single lines for the two verifiers and as whole instruction
 * lists for the compiler and the language converter. Both targets share a dictionary drawn from
 * the project's own commands. The line target prepares its project once and keeps it for every
 * input, while the program target resets it before each one.
 */
#include "datamodel/core/units/ILLine.h"
#include "tests/fuzz/targets/FuzzProject.h"
#include "tests/fuzz/targets/Targets.h"

namespace {

class CTextTarget : public IFuzzTarget
{
    QStringList Dictionary() override
    {
        const QString operands = "X17 Y0 M1 SM0 S20 T0 C200 LM0 D7999 DD2 SD0 V0 Z1 U1.2 PX0 D3.15 K8M0 D0Z1 #Amount "
                                 "START 16#FFFF 8#17 2#1 -32768 4294967295 1.5E38 \"text\" // 速度";
        QStringList words = m_project.GetInsQueryer()->GetAllILCommand();
        // The leading space lets an operand follow a command directly when the fuzzer joins words.
        for (const QString& operand : operands.split(u' '))
            words << u' ' + operand;
        return words;
    }

protected:
    CFuzzProject m_project;
};

/// One line in UTF-8, for both verifiers.
class CLineTarget : public CTextTarget
{
public:
    CLineTarget()
    {
        m_project.AddSamples();
        // The samples must have been added first, since the last of them becomes the unit in use.
        m_project.Use(m_project.files.back());
        m_project.dataCenter.SetLVTData(m_project.files.back().Data->GetLVTData());
    }

private:
    std::vector<QByteArray> Seeds() override
    {
        std::vector<QByteArray> seeds{"D100 1,16#FF // first", "DD200 1.5 70000", "MOV #Amount LEVEL", "// 注释"};
        // Joining and splitting at the same mark turns the lists into single lines: "A; B" and "C"
        // give A, B and C.
        for (const QString& line : SampleLists().join("; ").split("; "))
            seeds.push_back(line.toUtf8());
        return seeds;
    }

    bool Feed(const QByteArray& input) override
    {
        const QString line = QString::fromUtf8(input);
        const bool isInstruction = Verify(*m_project.GetILParser(), line);
        if (isInstruction) {
            QString laidOut = line;
            g_fFormatILLine(laidOut);
            EXPECT_TRUE(Verify(*m_project.GetILParser(), laidOut)) << "Laying it out has spoilt it.";
        }
        // The second verifier stands first in the condition so that it runs for instructions too;
        // the other way round, a valid instruction would skip it.
        return Verify(*m_project.GetDBParser(), line) || isInstruction;
    }

    static bool Verify(CVerifier& verifier, const QString& line)
    {
        tagCompileResult result;
        const bool passed = verifier.ExecuteVerify(line, result);
        // The returned verdict and the list of errors must agree, for refused lines as well.
        EXPECT_EQ(passed, result.Errors.empty());
        return passed;
    }
};

/// An instruction list in UTF-8, with ";" for the line ends. What compiles must still do so in another language.
class CProgramTarget : public CTextTarget
{
    std::vector<QByteArray> Seeds() override
    {
        std::vector<QByteArray> seeds;
        for (const QString& list : SampleLists())
            seeds.push_back(list.toUtf8());
        return seeds;
    }

    bool Feed(const QByteArray& input) override
    {
        // Units left from the input before would otherwise take part in this compilation.
        m_project.Reset();
        const tagFileProp list = m_project.AddList("Main", QString::fromUtf8(input));
        if (!m_project.CompileUnit(list).isEmpty())
            return false;
        for (const FileType language : {FileType::LD, FileType::SFC}) {
            // A list may have no form in the other language. That is no failure, and the next
            // language is still tried.
            if (!m_project.ConvertErrors(list, language).isEmpty())
                continue;
            const tagFileProp converted = m_project.Convert(list, language);
            EXPECT_EQ(m_project.CompileUnit(converted), QStringList());
            // The way back is checked as well: the converted unit, turned into a list again, must
            // still compile.
            EXPECT_EQ(m_project.CompileUnit(m_project.Convert(converted, FileType::IL)), QStringList());
        }
        return true;
    }
};

} // namespace

std::unique_ptr<IFuzzTarget> CreateLineTarget()
{
    return std::make_unique<CLineTarget>();
}

std::unique_ptr<IFuzzTarget> CreateProgramTarget()
{
    return std::make_unique<CProgramTarget>();
}
