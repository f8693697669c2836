/*
 * Sets the colours and font of the source editors and judges words by their spelling alone.
 * SetupStyles writes its table of colours into the control, with the TextStyle values as style
 * numbers. The word tests share case-insensitive patterns that must fit the whole word and are
 * built once, on first use.
 */
#include "app/editors/text/source/TextStyles.h"

#include "app/editors/text/source/TextBaseCtrl.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace {

constexpr int FontPoints = 9;

QRegularExpression WholeWord(const char* pattern)
{
    // anchoredPattern groups the pattern first, so an alternation is anchored as a whole.
    return QRegularExpression(QRegularExpression::anchoredPattern(QString(pattern)),
                              QRegularExpression::CaseInsensitiveOption);
}

bool Matches(const QRegularExpression& pattern, QStringView word)
{
    return pattern.match(word).hasMatch();
}

} // namespace

QFont SourceFont()
{
    // QFontInfo gives the family that is really used, not the one asked for.
    QFont font(QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family(), FontPoints);
    font.setStyleHint(QFont::Monospace);
    return font;
}

void SetupStyles(CTextBaseCtrl& text, tagColor addressColor)
{
    using enum TextStyle;
    constexpr tagColor black{0};
    constexpr tagColor white = tagColor::FromRgb(255, 255, 255);
    constexpr tagColor grey = tagColor::FromRgb(128, 128, 128);
    constexpr tagColor purple = tagColor::FromRgb(128, 0, 128);
    const std::pair<TextStyle, tagColor> colors[] = {
        {Comment, tagColor::FromRgb(0, 128, 0)},
        {Binary, grey},
        {Octal, grey},
        {Decimal, grey},
        {Hexadecimal, grey},
        {Address, addressColor},
        {LocalSymbol, purple},
        {GlobalSymbol, purple},
        {Instruction, tagColor::FromRgb(0, 0, 255)},
        {Error, tagColor::FromRgb(255, 0, 0)},
    };

    constexpr int base = CTextBaseCtrl::STYLE_DEFAULT;
    text.Send(CTextBaseCtrl::SCI_STYLESETFORE, base, black.value);
    text.Send(CTextBaseCtrl::SCI_STYLESETBACK, base, white.value);
    text.Send(CTextBaseCtrl::SCI_STYLESETSIZE, base, FontPoints);
    text.SendScintilla(CTextBaseCtrl::SCI_STYLESETFONT, base, SourceFont().family().toUtf8().constData());
    // Copies the default style to the others, so it comes after the base settings and before the
    // single colours, which it would wipe.
    text.Send(CTextBaseCtrl::SCI_STYLECLEARALL);
    text.Send(CTextBaseCtrl::SCI_STYLESETFORE, CTextBaseCtrl::STYLE_LINENUMBER, grey.value);
    text.Send(CTextBaseCtrl::SCI_CALLTIPSETFORE, black.value);
    for (const auto& [style, color] : colors)
        text.Send(CTextBaseCtrl::SCI_STYLESETFORE, static_cast<int>(style), color.value);
}

std::optional<TextStyle> LiteralStyle(QStringView word)
{
    static const std::pair<QRegularExpression, TextStyle> literals[] = {
        {WholeWord("16#[0-9A-F]+"), TextStyle::Hexadecimal},
        {WholeWord("8#[0-7]+"), TextStyle::Octal},
        {WholeWord("2#[01]+"), TextStyle::Binary},
        {WholeWord(R"([+-]?\d*\.?\d*|([+-]\d*|\d+)\.\d+E[+\-\d]\d*)"), TextStyle::Decimal},
    };
    // The first fitting pattern decides: 16#1F is hexadecimal, 8#17 octal, 1.5E+3 decimal.
    for (const auto& [pattern, style] : literals) {
        if (Matches(pattern, word))
            return style;
    }
    return std::nullopt;
}

bool LooksLikeAddress(QStringView word)
{
    // At least one digit, dot or Z must follow the letters: D100 and D100Z1 fit, a bare D does
    // not.
    static const QRegularExpression pattern = WholeWord(R"((LM|SM|SD|PX|PY|[DMSXYZCTUV])[\d.Z]+)");
    return Matches(pattern, word);
}

bool LooksLikeBitGroup(QStringView word)
{
    // K4M0 and K2X0Z1 fit; K4D0 does not, as D is not among the letters.
    static const QRegularExpression pattern = WholeWord(R"(K\d+(LM|SM|[MSXY])\d+(Z\d+)?)");
    return Matches(pattern, word);
}

bool LooksLikeDoubleRegister(QStringView word)
{
    // DD10 needs its own test, since LooksLikeAddress takes only one D.
    static const QRegularExpression pattern = WholeWord(R"(DD[\d.]+)");
    return Matches(pattern, word);
}
