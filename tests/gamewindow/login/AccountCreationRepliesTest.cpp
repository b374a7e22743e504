/*
 * Feeds raw JSON texts through one parsing helper and compares what the reply readers make of
 * them. A table covers error codes and messages, and a second test covers the name and creation
 * date of a world.
 */
#include "gamewindow/login/AccountCreationReplies.h"
#include "gamewindow/login/WorldData.h"
#include "support/TScopedClientLocale.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject accountReplyOf(const char* pJson)
{
    // Text that does not parse yields an empty object, the same as {}.
    return QJsonDocument::fromJson(QByteArray(pJson)).object();
}

} // namespace

TEST(AccountCreationReplies, ErrorFieldsReadAsTheServiceMeantThemAndBrokenCodesAsErrors)
{
    // A number too large for qint64 and a quoted "8" both read as -1. Array elements that are no
    // strings count as empty text, so [1, "two", null] joins to ", two, ".
    const struct
    {
        const char* pJson;
        qint64 Code;
        const char* pMessage;
    } Cases[] = {
        { R"({})", 0, "" },
        { R"({"errorCode": null})", 0, "" },
        { R"({"errorCode": 0, "errorMessage": "ignored?"})", 0, "ignored?" },
        { R"({"errorCode": 3, "errorMessage": ["Name taken", "Try another"]})", 3, "Name taken, Try another" },
        { R"({"errorCode": 1e300, "errorMessage": 7})", -1, "" },
        { R"({"errorCode": -1e19})", -1, "" },
        { R"({"errorCode": "8"})", -1, "" },
        { R"({"errorMessage": [1, "two", null]})", 0, ", two, " },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pJson);
        const QJsonObject Reply = accountReplyOf(Case.pJson);
        EXPECT_EQ(zarno::gamewindow::accountCreationErrorCode(Reply), Case.Code);
        EXPECT_EQ(zarno::gamewindow::accountCreationErrorMessage(Reply), QString::fromUtf8(Case.pMessage));
    }
}

TEST(AccountCreationReplies, AWorldsCreationDateOutsideTheCalendarReadsAsMissing)
{
    // Second 0 is 09:00 on 1 January 1970 in Tokyo; a zone west of UTC would still be in December
    // 1969.
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    const QString Missing = QStringLiteral("Jan 1970");
    for (const char* pDate : { "1e300", "-1e300", "253402300800", "\"May 2017\"" }) {
        SCOPED_TRACE(pDate);
        const auto World = zarno::gamewindow::WorldData::fromJson(
            accountReplyOf((QByteArray(R"({"Name": "Quelmar", "CreationDate": )") + pDate + "}").constData()));
        EXPECT_EQ(World.creationDate, Missing);
        EXPECT_EQ(World.name, QStringLiteral("Quelmar"));
    }
    EXPECT_EQ(zarno::gamewindow::WorldData::fromJson(accountReplyOf(R"({"CreationDate": 1500000000})")).creationDate,
        QStringLiteral("Jul 2017"));
}
