/*
 * Compares the strings that the number formatters return with expected variant lists, character
 * for character. One table drives it: each row pairs a deferred formatter call with the expected
 * text in a readable notation, and a helper turns that notation into the real separator before the
 * comparison. A second check then looks at the produced text for stray blanks around separators.
 * Rows share no state, so their order is free.
 */
#include "shared/text/NumberSearchTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

namespace nst = zarno::gamewindow;

// Rows write the variants with "|" for the separator U+009C, which is easier to read.
QString variantsOfNumberTexts(const char* pVariants)
{
    // The swap happens after decoding, because a lone 0x9C byte is not valid UTF-8. Every bar is
    // replaced, so a row cannot expect a literal "|".
    return QString::fromUtf8(pVariants).replace(QLatin1Char('|'), QChar(0x9C));
}

// Both the order of the variants and their repeats count, since whole strings are compared: a
// count of 999 must yield "999" twice.
TEST(NumberSearchTexts, EveryFormHasItsVariantsLongestFirst)
{
    struct TCase
    {
        const char* name;
        // Wrapping the call delays it until the loop reaches the row, and gives lambdas of
        // different types one common type.
        std::function<QString()> format;
        // Written with "|" and therefore not comparable with a result until variantsOfNumberTexts
        // has converted it.
        const char* expected;
    };
    // Each further "k" divides by 1000 and drops the remainder toward zero: 1999 gives 1 k, and
    // -2500 gives -2 k, not -3 k. The series ends before the quotient becomes 0, so 999 has no "k"
    // form; the count form differs and keeps 0k and 0kk. The flag's meaning depends on the
    // function: in makeNumberSearchTextI64 true puts a plus before positive values but not before
    // 0, while in formatNumberI64 it requests the variants. The smallest signed values matter
    // because their magnitude does not fit the same signed type.
    const std::vector<TCase> Cases = {
        { "count 999", [] { return nst::makeCountSearchText(999); }, "999|999|0k|0kk" },
        { "count 1234567", [] { return nst::makeCountSearchText(1234567); }, "1,234,567|1234567|1234k|1kk" },
        { "u32 999", [] { return nst::makeNumberSearchTextU32(999); }, "999" },
        { "u32 1500", [] { return nst::makeNumberSearchTextU32(1500); }, "1,500|1 k|1k" },
        { "u32 1999 truncates", [] { return nst::makeNumberSearchTextU32(1999); }, "1,999|1 k|1k" },
        { "u32 largest", [] { return nst::makeNumberSearchTextU32(std::numeric_limits<quint32>::max()); },
            "4,294,967,295|4,294,967 k|4,294,967k|4,294 kk|4,294kk|4 kkk|4kkk" },
        { "i64 0 with plus", [] { return nst::makeNumberSearchTextI64(0, true); }, "0" },
        { "i64 999,999", [] { return nst::makeNumberSearchTextI64(999999, false); }, "999,999|999 k|999k" },
        { "i64 -999", [] { return nst::makeNumberSearchTextI64(-999, false); }, "-999" },
        { "i64 -1000", [] { return nst::makeNumberSearchTextI64(-1000, true); }, "-1,000|-1 k|-1k" },
        { "i64 largest", [] { return nst::makeNumberSearchTextI64(std::numeric_limits<qint64>::max(), false); },
            "9,223,372,036,854,775,807|9,223,372,036,854,775 k|9,223,372,036,854,775k|9,223,372,036,854 kk|"
            "9,223,372,036,854kk|9,223,372,036 kkk|9,223,372,036kkk|9,223,372 kkkk|9,223,372kkkk|9,223 kkkkk|"
            "9,223kkkkk|9 kkkkkk|9kkkkkk" },
        { "i64 smallest", [] { return nst::makeNumberSearchTextI64(std::numeric_limits<qint64>::min(), true); },
            "-9,223,372,036,854,775,808|-9,223,372,036,854,775 k|-9,223,372,036,854,775k|-9,223,372,036,854 kk|"
            "-9,223,372,036,854kk|-9,223,372,036 kkk|-9,223,372,036kkk|-9,223,372 kkkk|-9,223,372kkkk|"
            "-9,223 kkkkk|-9,223kkkkk|-9 kkkkkk|-9kkkkkk" },
        { "i32 1,500,000 with plus", [] { return nst::makeNumberSearchTextI32(1500000, true); },
            "+1,500,000|+1,500 k|+1,500k|+1 kk|+1kk" },
        { "i32 -2500", [] { return nst::makeNumberSearchTextI32(-2500, false); }, "-2,500|-2 k|-2k" },
        { "i32 largest", [] { return nst::makeNumberSearchTextI32(std::numeric_limits<qint32>::max(), false); },
            "2,147,483,647|2,147,483 k|2,147,483k|2,147 kk|2,147kk|2 kkk|2kkk" },
        { "i32 smallest stops at kkk",
            [] { return nst::makeNumberSearchTextI32(std::numeric_limits<qint32>::min(), true); },
            "-2,147,483,648|-2,147,483 k|-2,147,483k|-2,147 kk|-2,147kk|-2 kkk|-2kkk" },
        { "u64 10^18", [] { return nst::makeNumberSearchTextU64(1000000000000000000ULL); },
            "1,000,000,000,000,000,000|1,000,000,000,000,000 k|1,000,000,000,000,000k|1,000,000,000,000 kk|"
            "1,000,000,000,000kk|1,000,000,000 kkk|1,000,000,000kkk|1,000,000 kkkk|1,000,000kkkk|1,000 kkkkk|"
            "1,000kkkkk|1 kkkkkk|1kkkkkk" },
        { "u64 beyond the signed range",
            [] { return nst::makeNumberSearchTextU64(std::numeric_limits<quint64>::max()); },
            "18,446,744,073,709,551,615|18,446,744,073,709,551 k|18,446,744,073,709,551k|18,446,744,073,709 kk|"
            "18,446,744,073,709kk|18,446,744,073 kkk|18,446,744,073kkk|18,446,744 kkkk|18,446,744kkkk|"
            "18,446 kkkkk|18,446kkkkk|18 kkkkkk|18kkkkkk" },
        { "grouped u32", [] { return nst::formatGroupedU32(4000000000U); }, "4,000,000,000" },
        { "grouped i32", [] { return nst::formatGroupedI32(1500000); }, "1,500,000" },
        { "grouped negative i32", [] { return nst::formatGroupedI32(std::numeric_limits<qint32>::min()); },
            "-2,147,483,648" },
        { "grouped u16", [] { return nst::formatGroupedU16(65535); }, "65,535" },
        { "i64 without variants", [] { return nst::formatNumberI64(-1500, false); }, "-1,500" },
        { "i64 with variants has no plus", [] { return nst::formatNumberI64(1500, true); }, "1,500|1 k|1k" },
        { "u64 without variants", [] { return nst::formatNumberU64(1234567, false); }, "1,234,567" },
        { "u64 with variants", [] { return nst::formatNumberU64(1000, true); }, "1,000|1 k|1k" },
        { "u32 without variants", [] { return nst::formatNumberU32(1000, false); }, "1,000" },
        { "u32 with variants", [] { return nst::formatNumberU32(1000000, true); },
            "1,000,000|1,000 k|1,000k|1 kk|1kk" },
    };
    // The checks are EXPECT, not ASSERT, so one failing row does not hide the rows after it.
    for (const TCase& Case : Cases) {
        const QString Text = Case.format();
        EXPECT_EQ(Text, variantsOfNumberTexts(Case.expected)) << Case.name;
        // Nothing but the separator between variants: no blank beside it, none at either end.
        EXPECT_FALSE(Text.endsWith(QChar(0x9C)) || Text.contains(QStringLiteral(" \x9C"))
            || Text.contains(QString(QChar(0x9C)) + QLatin1Char(' ')))
            << Case.name;
    }
}

} // namespace
