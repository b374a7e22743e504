/*
 * Pins the exact texts and colours that two QML helper services return, mostly as tables of input
 * and expected output. The number, duration and markup tests run with a translator that returns
 * the translation key plus visible placeholders, so they check which key was picked and which
 * numbers were filled in, whatever the real wording is. The colour tests call static functions and
 * need no fixture. The date test uses a helper of its own, without that translator.
 */
#include "qmlcomponents/services/TColorHelperQmlService.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <functional>

using zarno::qmlcomponents::TColorHelperQmlService;
using zarno::qmlcomponents::TTextHelperQmlService;

namespace {

// Qt Quick's Text element takes this character as the divider between length variants of one text
// and shows the first variant that fits.
const QChar Separator(0x9C);

QString joinedOfTextHelperTest(const QStringList& Variants)
{
    return Variants.join(Separator);
}

// Shows which numbers went into which placeholder of a translated text.
class TTextHelperTestTranslator : public QTranslator
{
public:
    // QString::arg replaces the lowest placeholder left, so one argument of 59 turns
    // "key[%1|%2|%3]" into "key[59|%2|%3]". Placeholders that remain show that no further number
    // was passed.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        return QString::fromLatin1(SourceText) + QStringLiteral("[%1|%2|%3]");
    }
    // A QTranslator with no file loaded counts as empty. This one answers from code, so it has to
    // say that it has content.
    bool isEmpty() const override { return false; }
};

class TextHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    // The application keeps only a pointer to the translator, and later tests must not see its
    // marked texts.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    TTextHelperQmlService m_Helper;

private:
    TTextHelperTestTranslator m_Translator;
};

TEST_F(TextHelperTest, NumbersAndTheirShortenedVariants)
{
    struct Case
    {
        const char* name;
        std::function<QString()> format;
        QString expected;
    };
    // Shortened values are cut, not rounded: 1234567 gives "1,234 k" and -1500 gives "-1 k". The
    // shortest form keeps its digits up to 9,999 and changes to "k" at 10,000. The variants with
    // separators leave out a unit the number does not reach, so 999 stands alone, while the plain
    // shortcuts of 500 still list "0k" and "0kk".
    const std::vector<Case> Cases = {
        { "grouped", [&] { return m_Helper.formatNumberWithThousandSeparators(-1234567); }, "-1,234,567" },
        { "shortest 9999", [&] { return m_Helper.formatNumberWithThousandSeparatorsShortestShortcut(9999); }, "9,999" },
        { "shortest 10000", [&] { return m_Helper.formatNumberWithThousandSeparatorsShortestShortcut(10000); },
            "10 k" },
        { "shortest -1000000", [&] { return m_Helper.formatNumberWithThousandSeparatorsShortestShortcut(-1000000); },
            "-1 kk" },
        { "shortest -10000", [&] { return m_Helper.formatNumberWithThousandSeparatorsShortestShortcut(-10000); },
            "-10 k" },
        { "plus 1234567",
            [&] { return m_Helper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(1234567, true); },
            joinedOfTextHelperTest({ "+1,234,567", "+1,234 k", "+1,234k", "+1 kk", "+1kk" }) },
        { "no plus for 0",
            [&] { return m_Helper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(0, true); },
            "0" },
        { "999 alone",
            [&] { return m_Helper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(999); }, "999" },
        { "-1500", [&] { return m_Helper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(-1500); },
            joinedOfTextHelperTest({ "-1,500", "-1 k", "-1k" }) },
        { "four shortcuts of 500", [&] { return m_Helper.formatNumberWithThousandShortcutsAsMultiString(500); },
            joinedOfTextHelperTest({ "500", "500", "0k", "0kk" }) },
        { "multi string", [&] { return m_Helper.createQmlMultiString("long", "short"); },
            joinedOfTextHelperTest({ "long", "short" }) },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(Row.format(), Row.expected) << Row.name;
    }
}

TEST_F(TextHelperTest, DurationsPickTheirUnitsAtTheBoundaries)
{
    struct Case
    {
        int seconds;
        QString expected;
    };
    // A unit is left only once its limit is passed: 3600 s is still 60 min 0 s and 3601 s becomes
    // 1 h 0 min, just as 86400 s is 24 h 0 min and 86460 s is 1 day 0 h 1 min. Negative durations
    // stay in seconds.
    const std::vector<Case> Cases = {
        { 59, "time_second_short[59|%2|%3]" },
        { -5, "time_second_short[-5|%2|%3]" },
        { 3600, "time_minutes_and_seconds_short[60|0|%3]" },
        { 3601, "time_hours_and_minutes_short[1|0|%3]" },
        { 86400, "time_hours_and_minutes_short[24|0|%3]" },
        { 86460, "time_days_hours_and_minutes_short[1|0|1]" },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(m_Helper.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(Row.seconds),
            Row.expected)
            << Row.seconds;
    }
    // Minutes are rounded to the nearest, so 89 s is 1 and 90 s is 2, but below 60 s the separate
    // text wins over rounding up.
    EXPECT_EQ(m_Helper.formatSecondsToMinutesTimeString(59), "time_less_than_one_minute[%1|%2|%3]");
    EXPECT_EQ(m_Helper.formatSecondsToMinutesTimeString(89), "time_minutes[1|%2|%3]");
    EXPECT_EQ(m_Helper.formatSecondsToMinutesTimeString(90), "time_minutes[2|%2|%3]");
    EXPECT_EQ(m_Helper.formatSecondsToShortHoursMinutesSecondsTimeString(3661), "01:01:01");
    // Hours do not wrap into days and may grow beyond two digits: 360000 / 3600 = 100.
    EXPECT_EQ(m_Helper.formatSecondsToShortHoursMinutesSecondsTimeString(360000), "100:00:00");
}

TEST_F(TextHelperTest, WordsAndColourMarkup)
{
    // Both spaces survive, so the text is not split and joined again with single ones.
    EXPECT_EQ(m_Helper.capitalizeEachWordInString("a  b"), "A  B");
    EXPECT_EQ(m_Helper.capitalizeEachWordInString(""), "");
    // The text of a coding runs to the first closing brace; what was inserted is not searched again.
    EXPECT_EQ(m_Helper.replaceColorCodingsWithHtmlTags("x {#FFAA00|gold} y {#00ff00|{#123456|n}}").toStdString(),
        "x <font color=\"#ffaa00\">gold</font> y <font color=\"#00ff00\">{#123456|n</font>}");
    // Five hex digits or a colour name make no coding, and such text comes back unchanged, braces
    // included.
    EXPECT_EQ(
        m_Helper.replaceColorCodingsWithHtmlTags("{#12345|short} {red|x}").toStdString(), "{#12345|short} {red|x}");
}

TEST(ColorHelperTest, OutfitPaletteTakesTheLowByte)
{
    const QColor White = TColorHelperQmlService::createColorFromEightBitHSV(0);
    EXPECT_EQ(White, QColor(Qt::white));
    // Only the low byte counts: 256 becomes 0, and -1 becomes 255, which lies beyond the last
    // entry, 133, and gives white as 134 does.
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitHSV(256), White);
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitHSV(134), White);
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitHSV(-1), White);
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitHSV(133), QColor(Qt::black));
    const QColor Grey = TColorHelperQmlService::createColorFromEightBitHSV(19);
    EXPECT_EQ(Grey.hsvSaturation(), 0);
    // QColor's equality also compares the colour model, so the expected HSV grey goes through
    // rgba() to become an RGB colour with 8 bits a channel.
    EXPECT_EQ(Grey, QColor::fromRgba(QColor::fromHsvF(0, 0, 6.0 / 7.0).rgba()));
}

TEST(ColorHelperTest, WebSafeHealthAndNamedColours)
{
    // The index is read as three digits of base 6, each worth steps of 51: 215 = 5*36 + 5*6 + 5
    // gives 255 in all channels. 216 is past the end and gives black, and 257 has the low byte 1,
    // one step of blue.
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitRGB(215), QColor(255, 255, 255));
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitRGB(216), QColor(0, 0, 0));
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitRGB(256 + 1), QColor(0, 0, 51));

    struct Case
    {
        float fraction;
        QColor color;
    };
    // An empty bar has a darker red than a nearly empty one, so 0.0 and 0.04 need separate rows.
    for (const Case& Row :
        std::vector<Case> { { 0.0F, QColor(96, 0, 0) }, { 0.04F, QColor(192, 0, 0) }, { 0.1F, QColor(192, 48, 48) },
            { 0.3F, QColor(192, 192, 0) }, { 0.6F, QColor(96, 192, 96) }, { 0.95F, QColor(0, 192, 0) } }) {
        EXPECT_EQ(TColorHelperQmlService::createColorForHealthPercent(Row.fraction), Row.color) << Row.fraction;
    }

    EXPECT_EQ(TColorHelperQmlService::createColorFromName("#102030"), QColor(16, 32, 48));
    // An unknown name yields an invalid colour, not black, so a caller can tell the two apart.
    EXPECT_FALSE(TColorHelperQmlService::createColorFromName("no such colour").isValid());
}

} // namespace

namespace {

TEST(TextHelperDateTest, ServerTimeNamesItsZone)
{
    const TTextHelperQmlService Helper;
    // The zone name follows the date: Berlin is one hour ahead of UTC in January (CET) and two in
    // July (CEST), so 12:00 UTC becomes 14:00. The second argument adds the seconds.
    EXPECT_EQ(Helper.formatDateTimeWithTimeZoneBerlin(0), "1970-01-01, 01:00 CET");
    EXPECT_EQ(Helper.formatDateTimeWithTimeZoneBerlin(1719835200, true), "2024-07-01, 14:00:00 CEST");
    // The value is 2^31 + 5, which a signed 32-bit count of seconds could not hold.
    EXPECT_EQ(Helper.formatDateTimeWithTimeZoneBerlin(2147483653LL), "2038-01-19, 04:14 CET") << "after 2^31 - 1";
}

} // namespace
