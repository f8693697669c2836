#include "app/framework/link/PlcCalls.h"

#include "comm/link/CommInterface.h"

#include <QCoreApplication>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PlcCalls)
};

QString MessageCodeOf(__EnumCommResult result)
{
    switch (result) {
    case __EnumCommResult::Done:
        return "W2001";
    case __EnumCommResult::NoReply:
        return "W2003";
    case __EnumCommResult::NoTransport:
        return "W2004";
    case __EnumCommResult::ProgramDiffers:
        return "W2006";
    case __EnumCommResult::Unconfirmed:
        return "W2012";
    default:
        return "W2002";
    }
}

} // namespace

__EnumCommResult ExecuteSingle(PlcCommand command)
{
    const __PLC_ExecuteSingle_In_struct request{command};
    return CCommInterface::PLC_ExecuteSingle(false, 0, PlcAttempts, 0, nullptr, &request);
}

__EnumCommResult VerifyPassword(PlcCommand check, const QString& password)
{
    const __PLC_VerifyPassword_In_struct request{check, password};
    return CCommInterface::PLC_VerifyPassword(false, 0, PlcAttempts, 0, nullptr, &request);
}

void AddCommMessage(__EnumCommResult result, const QString& operation, const QStringList& details, MessageLevel level)
{
    MessageArguments arguments{operation};
    arguments.insert(arguments.end(), details.begin(), details.end());
    const MessageArguments& filled = arguments;
    CErrorCenter::AddMessage(
        {.Code = MessageCodeOf(result), .Level = level, .DetailCount = static_cast<int>(details.size())}, filled);
}

QString DescribeFailedPasswordCheck(__EnumCommResult result, const QString& subject)
{
    if (result == __EnumCommResult::NoTransport)
        return Texts::tr("The password cannot be checked, because the connection to the PLC is not open.");
    if (result == __EnumCommResult::NoReply)
        return Texts::tr("%1: the PLC does not reply to the password check. Check its power and the cable.")
            .arg(subject);
    return Texts::tr("%1: the password check failed. Try again.").arg(subject);
}

QString DescribeWrongPassword(const QString& subject)
{
    return Texts::tr("%1: the password is wrong, so the PLC refuses access.").arg(subject);
}
