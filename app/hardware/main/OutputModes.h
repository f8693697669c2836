#pragma once

#include <QCoreApplication>
#include <QStringList>

/// What the digital outputs do when the PLC stops: one of three, the last with a choice of outputs.
namespace OutputModes {
inline constexpr int Chosen = 2;
}

/// The input filter times, by their index 0 to 6.
inline QStringList FilterTimeTexts()
{
    return {"0.8", "1.6", "3.2", "6.4", "12.8", "25.6", "51.2"};
}

inline QStringList OutputModeTexts()
{
    return {QCoreApplication::translate("OutputModes", "All outputs &off"),
            QCoreApplication::translate("OutputModes", "All outputs &keep their state"),
            QCoreApplication::translate("OutputModes", "The &ticked outputs keep their state, the others go off")};
}
