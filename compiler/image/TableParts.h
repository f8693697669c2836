#pragma once

#include "compiler/verify/DataLine.h"

#include <span>

class CGVTFileData;

// The bodies of the parts for the global variables and the data block. Decoding gives nothing for damaged bytes.

struct tagGlobalVariable
{
    QString Address;
    QString Name;
    QString Comment;
};

/// The rows that the user has filled in, without what their checks have marked.
QByteArray EncodeGlobals(const CGVTFileData& globals);
std::optional<std::vector<tagGlobalVariable>> DecodeGlobals(const QByteArray& body);

/// For the lines that CheckDataBlock gives.
QByteArray EncodeDataBlock(std::span<const tagDataLine> lines);
/// The text, laid out as the editor does it.
std::optional<QString> DecodeDataBlock(const QByteArray& body);
