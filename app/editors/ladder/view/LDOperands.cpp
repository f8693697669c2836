/*
 * Extracts from a ladder element the texts that can be looked up elsewhere: its words as written,
 * or the global addresses behind them. Symbols are resolved through both the global and the local
 * variable table.
 */
#include "app/editors/ladder/view/LDOperands.h"

#include "app/editors/ladder/document/LDDoc.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"

QStringList SearchableWords(const CLDElement& element)
{
    QStringList words = element.GetOperands();
    if (!IsContactKind(element.GetType()) && element.GetType() != ElemKind::Out)
        words.prepend(element.GetInstructionName());
    words.removeAll(QString());
    words.removeDuplicates();
    return words;
}

QStringList GlobalAddresses(CLDDoc& document, const CLDElement& element)
{
    const tagSymbolScope scope{document.Services().module.GetDataCenter().GetGVTData(), document.GetLVTData()};
    QStringList addresses;
    // A call's first operand is left out before any lookup.
    for (const QString& operand : element.GetOperands().mid(element.IsCallIns() ? 1 : 0)) {
        const QString address = scope.ToAddress(operand);
        CElemAddressAnalyse analyser;
        analyser.Analyse(address, 0, true);
        if (analyser.IsAddress() && !IsLocalElement(address))
            addresses << address;
    }
    // Duplicates are dropped only after the conversion, so a symbol and the address it stands for
    // count once.
    addresses.removeDuplicates();
    return addresses;
}

bool IsLocalElement(const QString& address)
{
    // The match is case-sensitive and may lie anywhere in the text.
    return address.contains(u"LM") || address.contains(u'V');
}
