#pragma once

#include <QString>

class CElemAddressAnalyse;

/// An address in upper case and without leading zeros ("d0100" is "D100"); any other text unchanged.
QString g_fCanonicalAddress(const QString& operand);

/// The same with X and Y numbered in decimal ("x017" is "X15"): the name by which the PLC link, the value cache and
/// the force table know an element.
QString g_fDecimalAddress(const QString& operand);

/// Rewrites the number of an X or Y between octal (8) and decimal (10), keeping a bit group and an index. Any other
/// operand, and one whose digits do not belong to `fromBase`, stays as it is.
void g_fConvertAddrBaseFromAddr(QString& operand, int fromBase, int toBase);
void g_fConvertAddrBaseFromAnalyser(const CElemAddressAnalyse& analyser, QString& operand, int fromBase, int toBase);

/// Whether the operand is an element that may be written, or forced. Never LM or V; a bit group may only be written,
/// and not one of SM.
bool g_fCanForceOrWrite(const QString& operand, bool force, int numbering = 0);
