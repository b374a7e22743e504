#pragma once

#include <QString>

#include <functional>

class QColor;

// Game texts carry a small inline markup: {#RRGGBB|text} colours a stretch, {N|text} tags a stretch with a number
// (loot messages tag object names with their type), {keyword} marks a word a character reacts to. These functions
// turn it into the HTML subset of Qt's rich-text views.
namespace zarno::shared {

// Inline so that every includer's own constants built from these find them initialised first.
inline const QString FONT_COLOR_OPENING_TAG = QStringLiteral("<font color=\"%1\">");
inline const QString FONT_COLOR_CLOSING_TAG = QStringLiteral("</font>");
inline const QString KEYWORD_LINK_OPENING_TAG
    = QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">");
inline const QString KEYWORD_LINK_CLOSING_TAG = QStringLiteral("</a>");
inline const QString INDENTED_PARAGRAPH_OPENING_TAG
    = QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">");
inline const QString INDENTED_PARAGRAPH_CLOSING_TAG = QStringLiteral("</p>");
inline const QString BRACE_OPENING = QStringLiteral("{");
inline const QString BRACE_CLOSING = QStringLiteral("}");

using TColorCodingReplacer = std::function<QString(const QColor& Color, const QString& Text)>;
using TNumberCodingReplacer = std::function<QString(const quint16 Number, const QString& Text)>;

void wrapInFontColor(QString& Text, const QColor& Color);
void newlinesToHtmlBreaks(QString& Text);
// {a} {b} or {c} becomes one link for "a b" and one for "c"; the link target is the keyword.
void replaceKeywordsWithLinks(QString& Text, const QColor& Color);
// Replaces every {N|text} by what the replacer returns; N is taken modulo 2^16. What the replacer returns is
// not searched again.
void replaceNumberCodings(QString& Text, const TNumberCodingReplacer& Replacer);
// Replaces every {#RRGGBB|text} by what the replacer returns; what it returns is not searched again.
void replaceColorCodings(QString& Text, const TColorCodingReplacer& Replacer);
QString formatBulletLine(const QString& Text);
// A plain text (a name or other text from a server) for a view that tells plain from rich text itself, as Qt's
// automatic text format does: a text with a tag in its first line would be taken as markup. The result is the
// text escaped, with "<br>" for its line breaks and non-breaking spaces where rich text would fold spaces, inside
// a span that makes every such view take it as rich text (outside rich text the escapes would show). So it shows
// exactly the text's characters. An empty text stays empty, so that "no tooltip" still reads as empty.
QString plainTextAsRichText(const QString& Text);

} // namespace zarno::shared
