/*
 * Checks the helpers that find codings in braces within a text and replace them: a colour or
 * number with a text, or a bare keyword. The replacing helpers change their QString argument in
 * place, so the small wrappers here take a copy and return it, which lets a table row be checked
 * in one expression. The expected HTML is built by fontRun and link, which keep the exact form of
 * the elements in one place each.
 */
#include "chat/THtmlFormattingHelper.h"
#include "shared/text/RichTextMarkup.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

namespace {

using zarno::shared::replaceColorCodings;
using zarno::shared::replaceNumberCodings;

QString fontRun(const char* Color, const char* Text)
{
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(QLatin1String(Color), QLatin1String(Text));
}

// Records what the replacer was given and marks the stretch as [N:text].
struct TNumberRecorder
{
    std::vector<std::pair<quint16, QString>> calls;
    QString operator()(quint16 Number, const QString& Text)
    {
        calls.emplace_back(Number, Text);
        return QStringLiteral("[%1:%2]").arg(Number).arg(Text);
    }
};

QString withColorTags(QString Text)
{
    zarno::chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(Text);
    return Text;
}

QString withLinks(QString Text, const QColor& Color)
{
    zarno::shared::replaceKeywordsWithLinks(Text, Color);
    return Text;
}

// The target is inserted as given, so a caller passes it already escaped, as the case with the
// quotes does. The colour is fixed to the one the keyword test uses.
QString link(const char* Target, const char* Text)
{
    return QStringLiteral("<a href=\"%1\" style=\"color:#20a0ff; text-decoration:none\">%2</a>")
        .arg(QLatin1String(Target), QLatin1String(Text));
}

TEST(RichTextCodings, ColorCodingsBecomeFontRuns)
{
    struct TCase
    {
        const char* input;
        QString expected;
    };
    // A colour needs exactly six hex digits and a closing brace; otherwise the text is left as it
    // was. The digits come out in lower case, so FF0000 becomes ff0000. The first closing brace
    // ends the coding, which leaves "b}" behind in the last row.
    const std::vector<TCase> Cases = {
        { "{#ff0000|Warning}", fontRun("#ff0000", "Warning") },
        { "{#FF0000|a}{#00ff00|b}", fontRun("#ff0000", "a") + fontRun("#00ff00", "b") },
        { "{#FF0000|}", fontRun("#ff0000", "") },
        { "You see {#00ff00|a sword}.", "You see " + fontRun("#00ff00", "a sword") + "." },
        { "{#ff00|short} {#ff00000|long} {#gg0000|hex} {#ff0000|open",
            "{#ff00|short} {#ff00000|long} "
            "{#gg0000|hex} {#ff0000|open" },
        { "{#ff0000|a}b}", fontRun("#ff0000", "a") + "b}" },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(withColorTags(Case.input), Case.expected) << Case.input;
    }
}

TEST(RichTextCodings, NumberCodingsPassNumberAndText)
{
    struct TCase
    {
        const char* input;
        std::vector<std::pair<quint16, QString>> calls;
        QString expected;
    };
    // The number is reduced to 16 bits and not refused: 70000 - 65536 = 4464, and 2 to the power
    // of 64 plus 1 gives 1. A sign, a letter or a missing number means no coding, so the replacer
    // is not called and the text stays.
    const std::vector<TCase> Cases = {
        { "{12|}", { { 12, "" } }, "[12:]" },
        { "{70000|x}", { { 4464, "x" } }, "[4464:x]" },
        { "loot: {3031|gold coin}, {4215|dried fig}", { { 3031, "gold coin" }, { 4215, "dried fig" } },
            "loot: [3031:gold coin], [4215:dried fig]" },
        { "{18446744073709551617|big}", { { 1, "big" } }, "[1:big]" },
        { "{-1|x} {1a|x} {|x}", {}, "{-1|x} {1a|x} {|x}" },
    };
    for (const TCase& Case : Cases) {
        TNumberRecorder Recorder;
        QString Text = Case.input;
        // The reference wrapper makes the helper work on this recorder. A copy would collect the
        // calls itself and leave the list checked below empty.
        replaceNumberCodings(Text, std::ref(Recorder));
        EXPECT_EQ(Text, Case.expected) << Case.input;
        EXPECT_EQ(Recorder.calls, Case.calls) << Case.input;
    }
}

TEST(RichTextCodings, ReturnedTextIsNotSearchedAgain)
{
    int Calls = 0;
    QString Colored = "{#ff0000|a} {#00ff00|b}";
    // The replacer returns a coding again. Two calls for two codings show that the search goes on
    // behind the inserted text; searching that text too would call the replacer again and again.
    replaceColorCodings(Colored, [&Calls](const QColor&, const QString& Text) {
        ++Calls;
        return QStringLiteral("{#0000ff|%1}").arg(Text);
    });
    EXPECT_EQ(Colored, "{#0000ff|a} {#0000ff|b}");
    EXPECT_EQ(Calls, 2);

    QString Numbered = "{1|a}{2|b}";
    replaceNumberCodings(Numbered, [](quint16 Number, const QString&) { return QStringLiteral("{%1|x}").arg(Number); });
    EXPECT_EQ(Numbered, "{1|x}{2|x}");
}

TEST(RichTextCodings, KeywordsBecomeLinks)
{
    const QColor Blue("#20a0ff");
    struct TCase
    {
        const char* input;
        QString expected;
    };
    // Keywords separated by just a space or a newline are joined into one link, with the separator
    // kept in target and text: {a} {b} gives "a b". The word "or" in between keeps {c} a link of
    // its own.
    const std::vector<TCase> Cases = {
        { "ask for {a} {b} or {c}", "ask for " + link("a b", "a b") + " or " + link("c", "c") },
        { "{trade}", link("trade", "trade") },
        { "{a}\n{b}", link("a\nb", "a\nb") },
        { "no keywords", "no keywords" },
        // A quote must not end the link's attribute.
        { "{x\" onclick=\"y}", link("x&quot; onclick=&quot;y", "x\" onclick=\"y") },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(withLinks(Case.input, Blue), Case.expected) << Case.input;
    }
}

TEST(RichTextCodings, SmallHtmlHelpers)
{
    // The break is put in front of the newline, which stays in the text, and a carriage return
    // before it is not removed.
    QString Text = "a\r\nb\nc";
    zarno::shared::newlinesToHtmlBreaks(Text);
    EXPECT_EQ(Text, "a\r<br>\nb<br>\nc");

    QString Wrapped = "x";
    zarno::shared::wrapInFontColor(Wrapped, QColor(255, 0, 0));
    EXPECT_EQ(Wrapped, fontRun("#ff0000", "x"));

    EXPECT_EQ(zarno::shared::formatBulletLine("item"), "&bull; item<br>");
}

} // namespace
