#pragma once

#include "app/shell/plc/PlcContext.h"
#include "app/shell/project/OperationState.h"

#include <QObject>

#include <vector>

enum class ConversionKind;

/// Starts the compiler or the converter and takes over what it made. The operation is pending from the start until its
/// continuation has returned.
class CBuildController : public QObject
{
    Q_OBJECT

public:
    using Continuation = std::function<void(bool succeeded)>;

    explicit CBuildController(const tagPlcContext& context) : m_context(context) {}

    bool CanCompileUnit() const;
    /// Saves first.
    void CompileUnit();
    /// The caller has saved. A project with too many programs is refused, and not continued.
    /// Whether the compile has started; only then does `continuation` follow.
    bool CompileProject(PendingOp operation, Continuation continuation = {});
    /// Makes units of the parts that an upload has left.
    void RebuildUpload(Continuation continuation);

    /// Whether the active editor shows a program in that language.
    bool IsActiveLanguage(FileType language) const;
    bool CanConvertTo(FileType language) const;
    /// The active program stays as it is unless its new form is there, whole.
    void ConvertProgram(FileType language);

private:
    void customEvent(QEvent* event) override;
    void BeginBuild(PendingOp operation);
    void StartCompiler(PendingOp operation, std::vector<tagFileProp> files, EnumCompilerType type);
    void OnCompileFinished(CompileScope scope, bool succeeded);
    void ShowCompileResult(CompileScope scope, bool succeeded);
    void OnConvertFinished(bool succeeded);
    std::shared_ptr<CProFileData> LoadConverted(const tagFileProp& unit);
    void ReplaceByConverted(tagFileProp unit, std::shared_ptr<CProFileData> converted);

    const tagPlcContext& m_context;
    Continuation m_continuation;
    int m_convertedId = -1;
    FileType m_targetLanguage = FileType::IL;
};
