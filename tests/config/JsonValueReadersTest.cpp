/*
 * Checks the typed readers of JSON members against one shared sample object. A member that is
 * missing or has another JSON type gives the caller's default or an empty value, and numbers are
 * converted to int or double and then held to a range.
 */
#include "shared/json/JsonValueReaders.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <limits>

namespace {

const QJsonObject Sample = QJsonDocument::fromJson(R"({"bool": true, "one": 1, "text": "7", "null": null,
    "half": 2.5, "big": 1e12, "object": {"a": 1}, "array": [1]})")
                               .object();

TEST(JsonValueReaders, MembersCountOnlyWithTheirJsonType)
{
    EXPECT_TRUE(shared::jsonGetBool(Sample, "bool", false));
    // A conversion by truth value would turn 1 into true, so the default here is false; the next
    // three lines use true to show that the default itself comes back.
    EXPECT_FALSE(shared::jsonGetBool(Sample, "one", false));
    EXPECT_TRUE(shared::jsonGetBool(Sample, "text", true));
    EXPECT_TRUE(shared::jsonGetBool(Sample, "null", true));
    EXPECT_TRUE(shared::jsonGetBool(Sample, "missing", true));
    EXPECT_EQ(shared::jsonGetString(Sample, "text"), "7");
    EXPECT_TRUE(shared::jsonGetString(Sample, "one").isEmpty());
    EXPECT_EQ(shared::jsonGetObject(Sample, "object").size(), 1);
    EXPECT_TRUE(shared::jsonGetObject(Sample, "array").isEmpty());
    EXPECT_EQ(shared::jsonGetArray(Sample, "array").size(), 1);
    EXPECT_TRUE(shared::jsonGetArray(Sample, "object").isEmpty());
}

TEST(JsonValueReaders, NumbersAreConvertedSafelyAndClamped)
{
    EXPECT_EQ(shared::jsonGetIntClamped(Sample, "one", 0, 10, 5), 1);
    EXPECT_EQ(shared::jsonGetIntClamped(Sample, "text", 0, 10, 5), 5) << "a number as text yields the default";
    EXPECT_EQ(shared::jsonGetIntClamped(Sample, "text", 0, 3, 5), 3) << "the default is clamped too";
    // With a lower bound of -5 and a default of 5, a result of 0 can come from neither of them.
    EXPECT_EQ(shared::jsonGetIntClamped(Sample, "half", -5, 10, 5), 0) << "not whole: the conversion's 0";
    EXPECT_EQ(shared::jsonGetIntClamped(Sample, "big", -5, 10, 5), 0) << "beyond 32 bits: 0, no overflow";
    EXPECT_EQ(shared::jsonGetIntClamped(Sample, "one", 8, 4, 5), 4) << "minimum above maximum gives the maximum";
    // 2.5 lies above the maximum of 2, so the maximum is returned.
    EXPECT_DOUBLE_EQ(shared::jsonGetDoubleClamped(Sample, "half", 0, 2, 1), 2);
    EXPECT_DOUBLE_EQ(shared::jsonGetDoubleClamped(Sample, "null", 0, 2, 1.5), 1.5);
    EXPECT_EQ(shared::jsonValueToInt(QJsonValue(2147483647.0)), std::numeric_limits<int>::max());
    EXPECT_EQ(shared::jsonValueToInt(QJsonValue(-2147483648.0)), std::numeric_limits<int>::min());
    // One above the largest int, where the two lines before still convert exactly.
    EXPECT_EQ(shared::jsonValueToInt(QJsonValue(2147483648.0)), 0);
    EXPECT_EQ(shared::jsonValueToInt(QJsonValue(42.0)), 42);
}

} // namespace
