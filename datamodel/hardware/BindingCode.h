#pragma once

#include <QString>

/// A binding code has nine digits, and loses its leading zeros wherever it is kept as a number.
inline QString BindingCodeText(qint32 code)
{
    constexpr int digits = 9;
    const QString text = QString::number(code);
    return code < 0 ? text : text.rightJustified(digits, u'0');
}
