/*
 * Checks how JSON objects travel as text and how look-alike characters in links are masked. The
 * round trip is tested both on the text itself and through the clipboard. Masking is tested alone
 * first, then through the helper that applies it before copying.
 */
#include "shared/platform/TClipboardHelper.h"
#include "shared/platform/TZarnoClipboardHelper.h"
#include "shared/net/TZarnoUrlTools.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <memory>

namespace {

TEST(ClipboardHelper, JsonObjectsTravelAsOneLineOfText)
{
    shared::TClipboardHelper Clipboard;
    EXPECT_TRUE(Clipboard.jsonObjectFromText(Clipboard.textFromJsonObject(QJsonObject())).isEmpty());

    const QJsonObject Object { { "name", QStringLiteral("Ürsel") }, { "level", 42 },
        { "list", QJsonArray { 1.5, true, "x" } }, { "nested", QJsonObject { { "a", QJsonValue::Null } } } };
    const QString Text = Clipboard.textFromJsonObject(Object);
    EXPECT_FALSE(Text.contains('\n'));
    EXPECT_FALSE(Text.endsWith('=')) << "no padding";
    EXPECT_EQ(Clipboard.jsonObjectFromText(Text), Object);

    Clipboard.setJsonObject(Object);
    EXPECT_EQ(Clipboard.text(), Text);
    EXPECT_EQ(Clipboard.jsonObject(), Object);

    // Unusable text gives an empty object, not an error. A copied empty object reads back the same
    // way, so callers cannot tell the two apart.
    for (const char* Garbage : { "", "not base64 at all!", "AQID", "gwECAw" /* CBOR array [1,2,3] */ }) {
        EXPECT_TRUE(Clipboard.jsonObjectFromText(QString::fromLatin1(Garbage)).isEmpty()) << Garbage;
    }
}

TEST(UrlTools, MasksLookAlikeLettersInDottedTokensOnly)
{
    const zarno::shared::TZarnoUrlTools Tools;
    // Masking goes token by token: in the second row the umlaut inside the dotted token becomes
    // one question mark, although it takes two UTF-8 bytes, while the one in the undotted last
    // word stays. Neither a number such as 12.50 nor a closing full stop makes a possible link.
    const struct
    {
        const char* input;
        const char* output;
        bool mayContainUrl;
    } Cases[] = {
        { "visit www.example.com now", "visit www.example.com now", true },
        { "visit www.ex\xC3\xA4mple.com now, \xC3\xA4rger", "visit www.ex?mple.com now, \xC3\xA4rger", true },
        { "sold for 12.50 oz of gold", "sold for 12.50 oz of gold", false },
        { "the end.", "the end.", false },
        { "no dots here \xC3\xA4", "no dots here \xC3\xA4", false },
    };
    for (const auto& Case : Cases) {
        const QString Input = QString::fromUtf8(Case.input);
        EXPECT_EQ(Tools.mayContainUrl(Input), Case.mayContainUrl) << Case.input;
        EXPECT_EQ(Tools.sanitize(Input), QString::fromUtf8(Case.output)) << Case.input;
    }

    EXPECT_FALSE(Tools.containsNonUrlCharacters("a,b<c>@[\\]^_$+-.;:/?&="));
    for (const char* Other : { " ", "!", "\"", "#", "%", "'", "(", ")", "*", "`", "{", "|", "}", "~", "\t" }) {
        EXPECT_TRUE(Tools.containsNonUrlCharacters(QString::fromLatin1(Other))) << Other;
    }
    // Unlike sanitize, this masks without regard to tokens, so the space is replaced as well as
    // the tilde.
    QString Text = QStringLiteral("a b~c");
    Tools.maskNonUrlCharacters(Text);
    EXPECT_EQ(Text, "a?b?c");
}

TEST(ZarnoClipboardHelper, CopiesSanitisedOrUnmasked)
{
    auto pClipboard = std::make_shared<shared::TClipboardHelper>();
    zarno::shared::TZarnoClipboardHelper Helper(pClipboard, std::make_shared<zarno::shared::TZarnoUrlTools>());
    // The first letter of the host name is a Cyrillic one that looks like a Latin a.
    const QString Text = QString::fromUtf8("go to \xD0\xB0pple.com");
    Helper.copyText(Text);
    EXPECT_EQ(pClipboard->text(), "go to ?pple.com");
    Helper.copyTextUnmasked(Text);
    EXPECT_EQ(pClipboard->text(), Text);
}

} // namespace
