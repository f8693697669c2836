#pragma once

#include <QStringList>

class CLDDoc;
class CLDElement;

/// The mnemonic, unless the symbol says it all, and each operand once: what a user may want to look for elsewhere.
QStringList SearchableWords(const CLDElement& element);

/// The addresses among the operands, each once, without constants and local elements.
QStringList GlobalAddresses(CLDDoc& document, const CLDElement& element);

bool IsLocalElement(const QString& address);
