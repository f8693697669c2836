#include "tests/compiler/support/CompilerRig.h"

#include "compiler/BuildFiles.h"
#include "datamodel/core/ErrorCenter.h"

namespace {

class CWindow : public QObject
{
public:
    /// Gives the errors of the run, which must end exactly once and free itself.
    QStringList Run(CCompileBase* run)
    {
        CErrorCenter::ClearMessage(MessagePage::Compile);
        const QPointer<CCompileBase> alive = run;
        run->ExecuteCompile();
        EXPECT_TRUE(CErrorCenter::GetMessages(MessagePage::Compile).empty());
        while (alive) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::sendPostedEvents();

        QStringList errors;
        for (const tagErrMsg& message : CErrorCenter::GetMessages(MessagePage::Compile)) {
            if (!message.Code.isEmpty())
                errors << Error(qPrintable(message.Code), PlaceOf(message));
        }
        EXPECT_EQ(m_successes, std::vector{errors.isEmpty()});
        return errors;
    }

private:
    static QString PlaceOf(const tagErrMsg& message)
    {
        const auto cell = [](tagElemPosition position) {
            return QString("%1,%2").arg(position.Row).arg(position.Column);
        };
        const std::map<PositionKind, QString> places = {
            {PositionKind::None, {}},
            {PositionKind::Text, QString::number(message.Line)},
            {PositionKind::Ladder, cell(message.Cell)},
            {PositionKind::SfcCell, cell(message.ChartCell)},
            {PositionKind::SfcLadder, cell(message.ChartCell) + '/' + cell(message.Cell)}};
        return places.at(message.Kind);
    }

    void customEvent(QEvent* event) override
    {
        if (const auto* const compiled = CCompileFinishedEvent::From(event))
            m_successes.push_back(compiled->Succeeded());
        else if (const auto* const converted = CConvertFinishedEvent::From(event))
            m_successes.push_back(converted->Succeeded());
    }

    std::vector<bool> m_successes;
};

std::shared_ptr<CProFileData> NewUnit(FileType language, const CDataCenter& dataCenter)
{
    if (language == FileType::LD)
        return std::make_shared<CLDFileData>(&dataCenter);
    if (language == FileType::SFC)
        return std::make_shared<CSFCFileData>(&dataCenter);
    return std::make_shared<CILFileData>();
}

} // namespace

QString Error(const char* code, const QString& place)
{
    return place.isEmpty() ? code : code + ('@' + place);
}

tagFileProp CCompilerRig::AddList(const QString& caption, const QString& program, ProgType type)
{
    const auto list = std::make_shared<CILFileData>();
    list->SetText(QString(program).replace("; ", "\r\n"));
    return AddProgram(list, FileType::IL, caption, type);
}

tagFileProp CCompilerRig::AddLadder(const QString& caption, const QStringList& rows)
{
    const tagFileProp unit = AddProgram(NewUnit(FileType::LD, dataCenter), FileType::LD, caption);
    FillLadder(Ladder(unit), rows);
    return unit;
}

tagFileProp CCompilerRig::AddChart(const QString& caption, const QStringList& rows)
{
    const tagFileProp unit = AddProgram(NewUnit(FileType::SFC, dataCenter), FileType::SFC, caption);
    FillChart(Chart(unit), rows);
    return unit;
}

QStringList CCompilerRig::Compile(EnumCompilerType type, std::vector<tagFileProp> units)
{
    CWindow window;
    return window.Run(new CCompiler(std::move(units), &window, type, dataCenter));
}

QStringList CCompilerRig::ConvertErrors(const tagFileProp& unit, FileType language, bool symbols)
{
    using enum FileType;
    const std::map<std::pair<FileType, FileType>, ConversionKind> kinds = {
        {{LD, IL}, ConversionKind::LDToIL},   {{LD, SFC}, ConversionKind::LDToSFC},
        {{SFC, IL}, ConversionKind::SFCToIL}, {{SFC, LD}, ConversionKind::SFCToLD},
        {{IL, LD}, ConversionKind::ILToLD},   {{IL, SFC}, ConversionKind::ILToSFC}};
    CWindow window;
    dataCenter.SetLVTDataForCompile(unit.Data->GetLVTData());
    auto* const converter = new CConverter(&window, dataCenter, kinds.at({unit.FileType, language}), symbols);
    converter->SetFileProperty(unit);
    return window.Run(converter);
}

tagFileProp CCompilerRig::Convert(const tagFileProp& unit, FileType language, bool symbols)
{
    EXPECT_EQ(ConvertErrors(unit, language, symbols), QStringList());
    tagFileProp converted = unit;
    converted.FileType = language;
    converted.Data = NewUnit(language, dataCenter);
    const QString path = UnitFilePath(unit.Caption, language);
    EXPECT_TRUE(converted.Data->OpenFile(path));
    QFile::remove(path);
    return converted;
}

QString CCompilerRig::ListOf(const tagFileProp& unit)
{
    const tagFileProp list = unit.FileType == FileType::IL ? unit : Convert(unit, FileType::IL);
    return OnOneLine(dynamic_cast<CILFileData&>(*list.Data).GetText());
}

QString CCompilerRig::OnOneLine(const QString& text)
{
    return text.trimmed().replace("\r\n", "; ").simplified();
}
