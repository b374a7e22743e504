/*
 * Checks the validators that wrap JSON objects, values and arrays and remember whether a lookup or
 * type check has failed. Lookups hand out further validators, so checks can be chained and the
 * result asked for once at the end. A failure sticks to the validator it happened on and, for some
 * lookups, also to the one that was asked.
 */
#include "shared/json/TJsonArrayValidator.h"
#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Parsed anew on each call, so a test can start from a validator that has not failed yet.
QJsonObject sample()
{
    return QJsonDocument::fromJson(R"({"int":42,"float":42.0,"half":42.5,"text":"42","flag":true,"big":3000000000,
        "low":-2147483648,"object":{"inner":1},"list":[7,8],"empty":[]})")
        .object();
}

TEST(JsonValidators, ObjectLookupOfMissingKeyInvalidatesBoth)
{
    shared::TJsonObjectValidator Object(sample());
    EXPECT_TRUE(Object.value("int").isValid());
    shared::TJsonValueValidator Missing = Object.value("missing");
    EXPECT_FALSE(Missing.isValid());
    EXPECT_TRUE(Missing.jsonValue().isUndefined());
    EXPECT_FALSE(Object.isValid());
    // Sticky: a later lookup of an existing key does not make either valid again.
    EXPECT_FALSE(Object.value("int").isValid());
    EXPECT_FALSE(Object.isValid());
}

// What counts is the value, not its spelling: 42.0 passes like 42. It must also fit 32 signed
// bits: -2147483648 just does, 3000000000 exceeds 2147483647 and does not.
TEST(JsonValidators, IsIntegerTable)
{
    const struct
    {
        const char* key;
        bool integer;
    } Cases[] = { { "int", true }, { "float", true }, { "low", true }, { "half", false }, { "text", false },
        { "flag", false }, { "big", false }, { "object", false } };
    for (const auto& Case : Cases) {
        // A new validator for each key, since one failure would carry over to the keys after it.
        shared::TJsonObjectValidator Object(sample());
        EXPECT_EQ(Object.value(Case.key).isInteger().isValid(), Case.integer) << Case.key;
    }
}

TEST(JsonValidators, ValueLookupInsideObjects)
{
    shared::TJsonObjectValidator Object(sample());
    shared::TJsonValueValidator Inner = Object.value("object");
    EXPECT_EQ(Inner.value("inner").isInteger().jsonValue().toInt(), 1);

    shared::TJsonValueValidator Absent = Inner.value("absent");
    EXPECT_TRUE(Absent.isValid()) << "an absent member of an object is a valid undefined value";
    EXPECT_TRUE(Absent.jsonValue().isUndefined());
    // The passing check has to come first, because the failed one after it leaves Absent invalid
    // for good.
    EXPECT_TRUE(Absent.isType(QJsonValue::Undefined).isValid());
    EXPECT_FALSE(Absent.isType(QJsonValue::Double).isValid());
    EXPECT_FALSE(Absent.isType(QJsonValue::Undefined).isValid()) << "sticky";

    shared::TJsonValueValidator NotObject = Object.value("int");
    // Looking inside a number invalidates both the result and NotObject. Inner, taken from the
    // same object earlier, is unaffected.
    shared::TJsonValueValidator FromNumber = NotObject.value("inner");
    EXPECT_FALSE(FromNumber.isValid());
    EXPECT_FALSE(NotObject.isValid());
    EXPECT_TRUE(Inner.isValid());
}

TEST(JsonValidators, Arrays)
{
    shared::TJsonObjectValidator Object(sample());
    shared::TJsonArrayValidator List = Object.array("list");
    EXPECT_TRUE(List.isValid());
    EXPECT_EQ(List.first().isInteger().jsonValue().toInt(), 7);

    shared::TJsonArrayValidator Empty = Object.array("empty");
    EXPECT_FALSE(Empty.first().isValid());
    EXPECT_TRUE(Empty.isValid()) << "first leaves the array validator as it was";
    EXPECT_TRUE(Object.isValid());

    // Asking for an array where the member is an object yields an invalid, empty array and
    // invalidates Object too, so even the real list is refused afterwards.
    shared::TJsonArrayValidator FromObject = Object.array("object");
    EXPECT_FALSE(FromObject.isValid());
    EXPECT_TRUE(FromObject.jsonArray().isEmpty());
    EXPECT_FALSE(Object.isValid());
    EXPECT_FALSE(Object.array("list").isValid()) << "sticky";

    // Started as invalid, the array gives an invalid first element although it holds one.
    EXPECT_FALSE(shared::TJsonArrayValidator(QJsonArray { 1 }, false).first().isValid());
}

} // namespace
