// A login service reply as a fuzzer writes it, handled the way the login uploader handles it: a body that is not
// JSON is dropped, an "errorCode" other than 0 makes an error reply (code 8 reads the resend button), anything else
// is read for the e-mail code answer, the play data, the session and the notices. The error replies are read the
// success way too, so that every reader sees every document. Nothing may crash; the records stay in their ranges.

#include "TLeakCheckPause.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

using namespace zarno::authentication;

void check(bool Condition)
{
    if (!Condition) {
        std::abort();
    }
}

bool isNormalizedColor(quint8 Color)
{
    return TAuthenticationJsonDocumentHelper::normalizedOutfitColor(Color) == Color;
}

void readAsSuccess(const TAuthenticationJsonDocumentHelper& Helper, const QJsonObject& Reply)
{
    bool EMailCodeRequestSuccessful = false;
    Helper.readEMailCodeRequestSuccessful(Reply, EMailCodeRequestSuccessful);

    TCharacterList Characters;
    TWorldList Worlds;
    Helper.readPlayData(Reply, Characters, Worlds);
    for (const TCharacterEntry& Character : Characters) {
        check(Character.WorldId >= 0 && Character.Level >= 0);
        check(Character.DailyRewardState >= 0 && Character.DailyRewardState <= 2);
        check(isNormalizedColor(Character.HeadColor) && isNormalizedColor(Character.TorsoColor)
            && isNormalizedColor(Character.LegsColor) && isNormalizedColor(Character.DetailColor));
    }
    for (const auto& [Id, World] : Worlds) {
        check(Id == World.Id && World.Location >= 0 && World.Location <= 3);
    }

    TPlaySessionData PlaySessionData;
    Helper.readSession(Reply, PlaySessionData);
    check(PlaySessionData.AccountStatus >= 0 && PlaySessionData.AccountStatus <= 2);
    TSurveyInvitation Survey;
    Helper.readSurvey(Reply, Survey);
    std::vector<TCharacterTradePayment> Payments;
    check(Helper.readCharacterTradePayments(Reply, Payments) == !Payments.empty());
    Helper.readReturnerNotification(Reply);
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
    if (ParseError.error != QJsonParseError::NoError) {
        return 0;
    }

    const TAuthenticationJsonDocumentHelper Helper;
    // The uploader catches what its reply handling throws; so does this.
    try {
        const QJsonObject Reply = Document.object();
        const int ErrorCode = Reply.value(QStringLiteral("errorCode")).toInt();
        if (ErrorCode == 8) {
            bool ShowResendButton = !Reply.isEmpty();
            check(Helper.readShowResendButton(Reply, ShowResendButton) == ShowResendButton);
        }
        readAsSuccess(Helper, Reply);
    } catch (const std::exception&) {
    }
    return 0;
}
