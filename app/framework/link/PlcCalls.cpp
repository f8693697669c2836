/*
 * Wraps single PLC commands and password checks in calls with the usual number of attempts, and
 * turns their outcomes into text for the user. A result goes either to AddCommMessage, which picks
 * a message code for it, or to the password descriptions, which return a sentence for the caller
 * to show. DescribeWaitFor gives the text for the time in between.
 */
#include "app/framework/link/PlcCalls.h"

#include "comm/link/CommInterface.h"

#include <QCoreApplication>

#include <map>

namespace {

// Lends `tr` to the free functions. Its context has to match the "PlcCalls" in the table of waits
// and in the translate call, or the lookup finds no translation and the English text appears.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PlcCalls)
};

// Results without a case of their own, such as Cancelled, share the general code W2002.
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

// The request lives on this function's stack, which is enough because the call returns only with
// the result.
__EnumCommResult ExecuteSingle(PlcCommand command)
{
    const __PLC_ExecuteSingle_In_struct request{command};
    return CCommInterface::PLC_ExecuteSingle(false, 0, PlcAttempts, 0, nullptr, &request);
}

// `check` selects which password is compared, for example VerifyUploadPassword or
// VerifyMonitorPassword.
__EnumCommResult VerifyPassword(PlcCommand check, const QString& password)
{
    const __PLC_VerifyPassword_In_struct request{check, password};
    return CCommInterface::PLC_VerifyPassword(false, 0, PlcAttempts, 0, nullptr, &request);
}

QString DescribeWaitFor(PlcCommand command)
{
    using enum PlcCommand;
    // Holds source texts only, marked for the translation tools; the translation happens at
    // lookup, so the static table does not freeze the language of the first call.
    static const std::map<PlcCommand, const char*> waits = {
        {ReadClock, QT_TRANSLATE_NOOP("PlcCalls", "Reading the PLC's clock")},
        {WriteClock, QT_TRANSLATE_NOOP("PlcCalls", "Setting the PLC's clock")},
        {Run, QT_TRANSLATE_NOOP("PlcCalls", "Starting the PLC")},
        {Stop, QT_TRANSLATE_NOOP("PlcCalls", "Stopping the PLC")},
        {ForceElements, QT_TRANSLATE_NOOP("PlcCalls", "Forcing elements")},
        {FreeForceElements, QT_TRANSLATE_NOOP("PlcCalls", "Releasing forced elements")},
        {FreeAllForces, QT_TRANSLATE_NOOP("PlcCalls", "Releasing forced elements")},
        {WriteSeveralElements, QT_TRANSLATE_NOOP("PlcCalls", "Writing elements")},
        {WriteOneElement, QT_TRANSLATE_NOOP("PlcCalls", "Writing elements")},
        {FinishDownload, QT_TRANSLATE_NOOP("PlcCalls", "Finishing the download")},
        {ReadInfo, QT_TRANSLATE_NOOP("PlcCalls", "Reading the PLC's information")},
        {ReadState, QT_TRANSLATE_NOOP("PlcCalls", "Reading the PLC's state")},
        {ReadElements, QT_TRANSLATE_NOOP("PlcCalls", "Reading registers")},
        {VerifyProgram, QT_TRANSLATE_NOOP("PlcCalls", "Comparing the PLC's program")},
        {VerifyUploadPassword, QT_TRANSLATE_NOOP("PlcCalls", "Checking the password")},
        {VerifyDownloadPassword, QT_TRANSLATE_NOOP("PlcCalls", "Checking the password")},
        {VerifyMonitorPassword, QT_TRANSLATE_NOOP("PlcCalls", "Checking the password")},
        {ReadSerialSetting, QT_TRANSLATE_NOOP("PlcCalls", "Reading the PLC's port settings")},
        {WriteSerialSetting, QT_TRANSLATE_NOOP("PlcCalls", "Writing the PLC's port settings")},
        {ReadNetworkInfo, QT_TRANSLATE_NOOP("PlcCalls", "Reading the PLC's network settings")},
        {Heartbeat, QT_TRANSLATE_NOOP("PlcCalls", "Asking whether the PLC answers")},
    };
    // A command without an entry still gets a usable text. Run, which has one, ends up as
    // "Starting the PLC: waiting for the PLC... press Ctrl+B to stop."
    const auto found = waits.find(command);
    const QString what = found == waits.end() ? Texts::tr("Sending a command to the PLC")
                                              : QCoreApplication::translate("PlcCalls", found->second);
    return Texts::tr("%1: waiting for the PLC... press Ctrl+B to stop.").arg(what);
}

void AddCommMessage(__EnumCommResult result, const QString& operation, const QStringList& details, MessageLevel level)
{
    // The operation is the first argument and the details follow. DetailCount leaves the operation
    // out: two details make three arguments and a DetailCount of 2.
    MessageArguments arguments{operation};
    arguments.insert(arguments.end(), details.begin(), details.end());
    const MessageArguments& filled = arguments;
    CErrorCenter::AddMessage(
        {.Code = MessageCodeOf(result), .Level = level, .DetailCount = static_cast<int>(details.size())}, filled);
}

// Tells a closed connection and a silent PLC apart, since the user must act differently on each.
// Any other result gets the general advice to try again, so a rejected password belongs in
// DescribeWrongPassword instead.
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
