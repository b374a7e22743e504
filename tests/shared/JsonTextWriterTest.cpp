/*
 * Checks that the JSON text writer gives the same bytes as Qt's indented output. Whole documents
 * go in as one value and the finished text is taken out once; a second test builds an array call
 * by call to reach numbers that JSON cannot express.
 */
#include "shared/json/TJsonTextWriter.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// Every document is written through the writer's value tree and compared with Qt's own indented text.
TEST(JsonTextWriter, WritesQtsIndentedTextOfTheSameDocument)
{
    const struct
    {
        const char* pName;
        QJsonObject Document;
    } Cases[] = {
        { "empty document", QJsonObject {} },
        { "empty containers, nested", QJsonObject { { "a", QJsonArray {} }, { "b", QJsonObject {} },
                                          { "c", QJsonArray { QJsonArray {}, QJsonObject {} } } } },
        { "scalars", QJsonObject { { "t", true }, { "f", false }, { "n", QJsonValue() }, { "zero", 0 },
                         { "negative", -17 }, { "big", 4000000000.0 }, { "million", 1000000 },
                         { "fraction", 0.30000001192092896 }, { "tiny", 1e-7 }, { "huge", 1.5e300 } } },
        { "escaped and non-ASCII text",
            QJsonObject { { QStringLiteral("k\u00e9y \"q\""),
                QStringLiteral("a\"b\\c\b\f\n\r\t\x01\x1f\x7f \u00fc\u20ac \U0001F600 /") } } },
        { "deep nesting", QJsonObject { { "x", QJsonArray { QJsonObject { { "y", QJsonArray { 1, 2, QJsonArray { 3 } } } },
                                            "s" } } } },
    };
    for (const auto& Case : Cases) {
        shared::TJsonTextWriter Writer;
        Writer.value(QJsonValue(Case.Document));
        // An exact text comparison, so key order, indentation, escapes, number format and the
        // final line break must all agree with Qt.
        EXPECT_EQ(Writer.takeText().toStdString(), QJsonDocument(Case.Document).toJson(QJsonDocument::Indented).toStdString())
            << Case.pName;
    }
}

TEST(JsonTextWriter, NumbersJsonCannotHoldAreWrittenAsNull)
{
    shared::TJsonTextWriter Writer;
    // Opened and closed by hand, because here the numbers are passed as plain doubles instead of
    // inside a QJsonValue tree.
    Writer.beginArray();
    Writer.value(std::numeric_limits<double>::infinity());
    Writer.value(std::nan(""));
    Writer.endArray();
    // Four spaces of indentation per level and a line break after the closing bracket.
    EXPECT_EQ(Writer.takeText(), QByteArray("[\n    null,\n    null\n]\n"));
}

} // namespace
