#pragma once

#include "catalogue/records/CompileResult.h"

class CLDElement;

/// Whether the live values say that a contact or compare conducts, or that a coil is set. False while they are unknown.
bool IsElementEnergised(const CLDElement& element);

/// Whether being energised says all about the operand's value. An edge contact conducts for a single scan, which no
/// poll would see, so it shows its operand as text.
constexpr bool ShowsStateByColor(ElemKind kind)
{
    return kind == ElemKind::LD || kind == ElemKind::LDI || kind == ElemKind::STL || kind == ElemKind::Out;
}
