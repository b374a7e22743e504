#include "shared/text/RichTextMarkup.h"

#include <QColor>
#include <QRegularExpression>

namespace zarno::shared {

namespace {

// Compiled once: the codings run on every chat and loot message.
const QRegularExpression& colorCodingPattern()
{
    static const QRegularExpression Pattern(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    return Pattern;
}

const QRegularExpression& numberCodingPattern()
{
    static const QRegularExpression Pattern(QStringLiteral("\\{([0-9]+)\\|([^\\}]*)\\}"));
    return Pattern;
}

const QRegularExpression& neighbouringKeywordsPattern()
{
    static const QRegularExpression Pattern(QStringLiteral("\\}(\\s*)\\{"));
    return Pattern;
}

const QRegularExpression& keywordPattern()
{
    static const QRegularExpression Pattern(QStringLiteral("\\{([^\\}]*)\\}"));
    return Pattern;
}

// The number may have any count of digits; its low 16 bits are what the coding means.
quint16 truncatedNumber(const QString& Digits)
{
    quint16 Number = 0;
    for (const QChar Digit : Digits) {
        Number = static_cast<quint16>(Number * 10 + Digit.digitValue());
    }
    return Number;
}

template <typename TConvert> void replaceCodings(QString& Text, const QRegularExpression& Pattern, TConvert Convert)
{
    QString Result = Text;
    int Offset = 0;
    for (;;) {
        const QRegularExpressionMatch Match = Pattern.match(Result, Offset);
        if (!Match.hasMatch()) {
            break;
        }
        const QString Replacement = Convert(Match.captured(1), Match.captured(2));
        Result.replace(Match.capturedStart(), Match.capturedLength(), Replacement);
        Offset = Match.capturedStart() + Replacement.size();
    }
    Text = Result;
}

// The keyword comes from the server and lands inside a quoted attribute; a quote in it must not end the
// attribute.
QString keywordLinkTarget(QString Keyword)
{
    return Keyword.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

} // namespace

void wrapInFontColor(QString& Text, const QColor& Color)
{
    Text = FONT_COLOR_OPENING_TAG.arg(Color.name()) + Text + FONT_COLOR_CLOSING_TAG;
}

void newlinesToHtmlBreaks(QString& Text)
{
    Text.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
}

void replaceKeywordsWithLinks(QString& Text, const QColor& Color)
{
    Text.replace(neighbouringKeywordsPattern(), QStringLiteral("\\1"));

    const QString LinkOpening = KEYWORD_LINK_OPENING_TAG.arg(Color.name());
    QString Result;
    int Position = 0;
    QRegularExpressionMatchIterator Matches = keywordPattern().globalMatch(Text);
    while (Matches.hasNext()) {
        const QRegularExpressionMatch Match = Matches.next();
        const QString Keyword = Match.captured(1);
        Result += Text.midRef(Position, Match.capturedStart() - Position);
        QString Opening = LinkOpening;
        Opening.replace(QStringLiteral("\\1"), keywordLinkTarget(Keyword));
        Result += Opening + Keyword + KEYWORD_LINK_CLOSING_TAG;
        Position = Match.capturedEnd();
    }
    Result += Text.midRef(Position);
    Text = Result;
}

void replaceNumberCodings(QString& Text, const TNumberCodingReplacer& Replacer)
{
    replaceCodings(Text, numberCodingPattern(),
        [&Replacer](const QString& Number, const QString& Coded) { return Replacer(truncatedNumber(Number), Coded); });
}

void replaceColorCodings(QString& Text, const TColorCodingReplacer& Replacer)
{
    replaceCodings(Text, colorCodingPattern(),
        [&Replacer](const QString& Name, const QString& Coded) { return Replacer(QColor(Name), Coded); });
}

QString formatBulletLine(const QString& Text)
{
    return QStringLiteral("&bull; %1<br>").arg(Text);
}

QString plainTextAsRichText(const QString& Text)
{
    if (Text.isEmpty()) {
        return Text;
    }
    const QString Escaped = Text.toHtmlEscaped();
    QString Rich = QStringLiteral("<span>");
    Rich.reserve(Escaped.size() + 16);
    // Rich text folds a run of spaces into one and drops them at a line's start; a non-breaking space there keeps
    // each one, while the first space of a run still lets a long line wrap.
    bool AtLineStartOrAfterSpace = true;
    for (const QChar Character : Escaped) {
        if (Character == QLatin1Char('\n')) {
            Rich += QStringLiteral("<br>");
            AtLineStartOrAfterSpace = true;
        } else if (Character == QLatin1Char(' ')) {
            Rich += AtLineStartOrAfterSpace ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
            AtLineStartOrAfterSpace = true;
        } else {
            Rich += Character;
            AtLineStartOrAfterSpace = false;
        }
    }
    return Rich + QStringLiteral("</span>");
}

} // namespace zarno::shared
