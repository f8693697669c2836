#include "app/shell/plc/PlcAccess.h"

#include "app/framework/link/PlcCalls.h"
#include "app/services/Prompts.h"
#include "app/shell/plc/UserCode.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/hardware/HDSetData.h"

using enum __EnumCommResult;

std::optional<QString> CPlcAccess::GetRememberedPassword(PlcCommand check) const
{
    const auto found = m_remembered.find(check);
    return found != m_remembered.end() ? std::optional(found->second) : std::nullopt;
}

bool CPlcAccess::VerifyPLCPassword()
{
    const tagAccess access{PlcCommand::VerifyDownloadPassword, tr("Download"), tr("Checking the download password")};
    if (const std::optional<bool> granted = TryWithoutPassword(access))
        return *granted;
    if (VerifyPassword(access.check, m_imagePassword) == Done)
        return true;
    if (Remembered(access).isEmpty() && !AskPassword(access))
        return false;
    return VerifyPassword(access.check, Remembered(access)) == Done || AskPassword(access);
}

bool CPlcAccess::VerifyMonitorPassword()
{
    const tagAccess access{PlcCommand::VerifyMonitorPassword, tr("Monitoring"), tr("Checking the monitor password")};
    if (const std::optional<bool> granted = TryWithoutPassword(access))
        return *granted;
    const CHDSetData* hardware = m_context.DataCenter().GetHDSetDataPtr();
    if (hardware && VerifyPassword(access.check, hardware->GetProjectSet()->monitPw) == Done) {
        AddCommMessage(Done, access.operation);
        return true;
    }
    if (Remembered(access).isEmpty() && AskPassword(access))
        return true;

    const __EnumCommResult result = VerifyPassword(access.check, Remembered(access));
    if (result == PasswordRejected)
        return AskPassword(access);
    if (result != Done)
        AddCommMessage(result, access.operation);
    return result == Done;
}

bool CPlcAccess::VerifyProgram() const
{
    const std::optional<quint16> checkValue = CompiledCheckValue();
    if (!checkValue) {
        m_context.prompts.Warn(DescribeUnreadableUserCode(m_context.DataCenter().GetUserCodePath()));
        return false;
    }
    const __PLC_VerifyProgram_In_struct request{*checkValue};
    const __EnumCommResult result = CCommInterface::PLC_VerifyProgram(false, 0, PlcAttempts, 0, nullptr, &request);
    if (result == Done)
        CErrorCenter::AddFormattedMessage(
            {.Text = tr("Comparing the programs: the PLC holds the program of this project."),
             .Page = MessagePage::Communication});
    else
        AddCommMessage(result, tr("Comparing the programs"));
    if (result == ProgramDiffers)
        m_context.prompts.Warn(tr("The program in the PLC differs from this project, so it cannot be monitored. "
                                  "Download the project, or upload the PLC's program."));
    return result == Done;
}

std::optional<bool> CPlcAccess::TryWithoutPassword(const tagAccess& access) const
{
    const __EnumCommResult result = VerifyPassword(access.check, {});
    if (result == PasswordRejected)
        return std::nullopt;
    if (result != Done)
        m_context.prompts.Warn(DescribeFailedPasswordCheck(result, access.subject));
    return result == Done;
}

bool CPlcAccess::AskPassword(const tagAccess& access)
{
    const std::optional<QString> password = m_context.Run(m_context.dialogs.askPassword, access.subject);
    if (!password)
        return false;
    const __EnumCommResult result = VerifyPassword(access.check, *password);
    if (result == PasswordRejected)
        m_context.prompts.Warn(DescribeWrongPassword(access.subject));
    else
        AddCommMessage(result, access.operation);
    if (result == Done)
        RememberPassword(access.check, *password);
    return result == Done;
}

QString CPlcAccess::Remembered(const tagAccess& access) const
{
    return GetRememberedPassword(access.check).value_or(QString());
}

std::optional<quint16> CPlcAccess::CompiledCheckValue() const
{
    const CDataCenter& dataCenter = m_context.DataCenter();
    const CBuildFilesCleanUp cleanUp(dataCenter.GetUserCodePath());
    const QString imagePath = dataCenter.GetProjectPath() + u'/' + dataCenter.GetProjectName() + ".ql_";
    QString name;
    quint16 value = 0;
    if (CUCodeCrypt::UCodeDecrypt(dataCenter.GetUserCodePath(), imagePath) &&
        CFileStruct::CalculateFileCRCValue(imagePath, name, value))
        return value;
    return std::nullopt;
}
