// An account-creation service reply as a fuzzer writes it, read the way the account dialog reads each operation's
// reply: the error code and message first, then the status reply's worlds and the fields of the other replies.
// Nothing may crash; a code no integer holds must read as an error, never as success.

#include "TLeakCheckPause.h"
#include "gamewindow/login/AccountCreationReplies.h"
#include "gamewindow/login/WorldData.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkAccountReply(bool Condition)
{
    if (!Condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    QJsonParseError ParseError {};
    QJsonDocument Document;
    {
        const fuzz::TLeakCheckPause Pause;
        Document = QJsonDocument::fromJson(
            QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)), &ParseError);
    }
    // The dialog reads a body that is not JSON as an empty object, as Qt hands it over.
    const QJsonObject Reply = Document.object();

    using namespace zarno::gamewindow;
    const qint64 Code = accountCreationErrorCode(Reply);
    const QJsonValue RawCode = Reply.value(QStringLiteral("errorCode"));
    if (RawCode.isDouble() && !(std::fabs(RawCode.toDouble()) < 1.0)) {
        checkAccountReply(Code != 0);
    }
    accountCreationErrorMessage(Reply);

    for (const QJsonValue& Value : Reply.value(QStringLiteral("Worlds")).toArray()) {
        const WorldData World = WorldData::fromJson(Value.toObject());
        checkAccountReply(!World.creationDate.isEmpty());
    }
    Reply.value(QStringLiteral("RecommendedWorld")).toString();
    Reply.value(QStringLiteral("IsCaptchaDeactivated")).toBool();
    Reply.value(QStringLiteral("GeneratedName")).toString();
    Reply.value(QStringLiteral("PasswordStrength")).toInt();
    const QJsonObject Requirements = Reply.value(QStringLiteral("PasswordRequirements")).toObject();
    for (const char* pKey : { "PasswordLength", "InvalidCharacters", "HasLowerCase", "HasUpperCase", "HasNumber" }) {
        Requirements.value(QLatin1String(pKey)).toBool();
    }
    return 0;
}
