#include "authentication/TAuthenticationJsonDocumentHelper.h"

#include "authentication/TLoginCredentials.h"
#include "shared/text/ColorCodes.h"
#include "shared/json/JsonValueReaders.h"

#include <QJsonArray>

#include <limits>

namespace zarno::authentication {

namespace {

constexpr int LargestCharacterNumber = std::numeric_limits<qint32>::max();

int characterNumber(const QJsonObject& Object, const QString& Key)
{
    return ::shared::jsonGetIntClamped(Object, Key, 0, LargestCharacterNumber, 0);
}

quint32 low32Bits(const QJsonValue& Value)
{
    // Read as an unsigned 64-bit number; only its low 32 bits are kept.
    const double Number = Value.toDouble();
    if (!(Number >= 0.0) || Number >= 18446744073709551616.0) {
        return 0;
    }
    return static_cast<quint32>(static_cast<quint64>(Number) & 0xFFFFFFFFu);
}

qint32 worldLocation(const QString& Location)
{
    if (Location == QLatin1String("EUR")) {
        return 1;
    }
    if (Location == QLatin1String("USA")) {
        return 2;
    }
    return Location == QLatin1String("BRA") ? 3 : 0;
}

qint32 accountStatus(const QString& Status)
{
    if (Status == QLatin1String("frozen")) {
        return 1;
    }
    return Status == QLatin1String("suspended") ? 2 : 0;
}

} // namespace

TAuthenticationJsonDocumentHelper::~TAuthenticationJsonDocumentHelper() = default;

quint8 TAuthenticationJsonDocumentHelper::normalizedOutfitColor(int Index)
{
    return zarno::shared::eightBitHSVFromColor(zarno::shared::createColorFromEightBitHSV(Index & 0xFF));
}

QJsonDocument TAuthenticationJsonDocumentHelper::createLoginRequest(const TLoginCredentials& Credentials) const
{
    QJsonObject Request;
    Request.insert(QStringLiteral("type"), QStringLiteral("login"));
    Request.insert(QStringLiteral("email"), Credentials.EMail);
    Request.insert(QStringLiteral("password"), Credentials.Password);
    if (!Credentials.TwoFactorToken.isEmpty()) {
        Request.insert(QStringLiteral("token"), Credentials.TwoFactorToken);
    }
    if (!Credentials.EMailCode.isEmpty()) {
        Request.insert(QStringLiteral("emailcode"), Credentials.EMailCode);
    }
    Request.insert(QStringLiteral("stayloggedin"), Credentials.StayLoggedIn);
    return QJsonDocument(Request);
}

QJsonDocument TAuthenticationJsonDocumentHelper::createEMailCodeRequest(
    const QString& EMail, const QString& Password) const
{
    QJsonObject Request;
    Request.insert(QStringLiteral("type"), QStringLiteral("emailcoderequest"));
    Request.insert(QStringLiteral("email"), EMail);
    Request.insert(QStringLiteral("password"), Password);
    return QJsonDocument(Request);
}

bool TAuthenticationJsonDocumentHelper::readWorld(const QJsonObject& WorldObject, TWorldEntry& World) const
{
    static const char* const RequiredKeys[] = { "id", "name", "externaladdressprotected", "externaladdressunprotected",
        "externalportprotected", "externalportunprotected", "previewstate", "location", "pvptype" };
    for (const char* pKey : RequiredKeys) {
        if (!WorldObject.contains(QLatin1String(pKey))) {
            return false;
        }
    }
    World.Id = WorldObject.value(QStringLiteral("id")).toInt();
    World.Name = WorldObject.value(QStringLiteral("name")).toString();
    World.ProtectedAddress = WorldObject.value(QStringLiteral("externaladdressprotected")).toString();
    World.UnprotectedAddress = WorldObject.value(QStringLiteral("externaladdressunprotected")).toString();
    World.ProtectedPort = WorldObject.value(QStringLiteral("externalportprotected")).toInt();
    World.UnprotectedPort = WorldObject.value(QStringLiteral("externalportunprotected")).toInt();
    World.PreviewState = WorldObject.value(QStringLiteral("previewstate")).toInt();
    World.Location = worldLocation(WorldObject.value(QStringLiteral("location")).toString());
    World.PvpType = WorldObject.value(QStringLiteral("pvptype")).toInt();
    return true;
}

bool TAuthenticationJsonDocumentHelper::readCharacter(
    const QJsonObject& CharacterObject, TCharacterEntry& Character) const
{
    if (!CharacterObject.contains(QStringLiteral("name")) || !CharacterObject.contains(QStringLiteral("worldid"))) {
        return false;
    }
    using ::shared::jsonGetBool;
    Character.Name = ::shared::jsonGetString(CharacterObject, QStringLiteral("name"));
    Character.WorldId = characterNumber(CharacterObject, QStringLiteral("worldid"));
    Character.Level = characterNumber(CharacterObject, QStringLiteral("level"));
    Character.Vocation = ::shared::jsonGetString(CharacterObject, QStringLiteral("vocation"));
    Character.IsMale = jsonGetBool(CharacterObject, QStringLiteral("ismale"), false);
    Character.IsHidden = jsonGetBool(CharacterObject, QStringLiteral("ishidden"), false);
    Character.IsMainCharacter = jsonGetBool(CharacterObject, QStringLiteral("ismaincharacter"), false);
    Character.Tutorial = jsonGetBool(CharacterObject, QStringLiteral("tutorial"), false);
    Character.DailyRewardState
        = ::shared::jsonGetIntClamped(CharacterObject, QStringLiteral("dailyrewardstate"), 0, 2, 2);
    Character.OutfitId = static_cast<quint16>(characterNumber(CharacterObject, QStringLiteral("outfitid")) & 0xFFFF);
    Character.HeadColor = normalizedOutfitColor(characterNumber(CharacterObject, QStringLiteral("headcolor")));
    Character.TorsoColor = normalizedOutfitColor(characterNumber(CharacterObject, QStringLiteral("torsocolor")));
    Character.LegsColor = normalizedOutfitColor(characterNumber(CharacterObject, QStringLiteral("legscolor")));
    Character.DetailColor = normalizedOutfitColor(characterNumber(CharacterObject, QStringLiteral("detailcolor")));
    const int AddOns = ::shared::jsonValueToInt(CharacterObject.value(QStringLiteral("addonsflags")));
    Character.FirstAddOn = (AddOns & 1) != 0;
    Character.SecondAddOn = (AddOns & 2) != 0;
    return true;
}

void TAuthenticationJsonDocumentHelper::readPlayData(
    const QJsonObject& Reply, TCharacterList& Characters, TWorldList& Worlds) const
{
    const QJsonValue PlayData = Reply.value(QStringLiteral("playdata"));
    if (!PlayData.isObject()) {
        return;
    }
    const QJsonValue CharacterValues = PlayData.toObject().value(QStringLiteral("characters"));
    const QJsonValue WorldValues = PlayData.toObject().value(QStringLiteral("worlds"));
    if (!CharacterValues.isArray() || !WorldValues.isArray()) {
        return;
    }
    for (const QJsonValue& Value : CharacterValues.toArray()) {
        TCharacterEntry Character;
        if (readCharacter(Value.toObject(), Character)) {
            Characters.push_back(Character);
        }
    }
    for (const QJsonValue& Value : WorldValues.toArray()) {
        TWorldEntry World;
        if (readWorld(Value.toObject(), World)) {
            Worlds[World.Id] = World;
        }
    }
}

void TAuthenticationJsonDocumentHelper::readSession(const QJsonObject& Reply, TPlaySessionData& PlaySessionData) const
{
    const QJsonValue SessionValue = Reply.value(QStringLiteral("session"));
    if (!SessionValue.isObject()) {
        return;
    }
    const QJsonObject Session = SessionValue.toObject();
    PlaySessionData.SessionKey = Session.value(QStringLiteral("sessionkey")).toString();
    PlaySessionData.IsPremium = Session.value(QStringLiteral("ispremium")).toBool();
    PlaySessionData.IsReturner = Session.value(QStringLiteral("isreturner")).toBool();
    PlaySessionData.ShowRewardNews = Session.value(QStringLiteral("showrewardnews")).toBool();
    PlaySessionData.FpsTracking = Session.value(QStringLiteral("fpstracking")).toBool();
    PlaySessionData.OptionTracking = Session.value(QStringLiteral("optiontracking")).toBool();
    PlaySessionData.PremiumUntil = Session.value(QStringLiteral("premiumuntil")).toInt();
    PlaySessionData.AccountStatus = accountStatus(Session.value(QStringLiteral("status")).toString());
    PlaySessionData.RecoverySetupComplete = Session.value(QStringLiteral("recoverysetupcomplete")).toBool();
}

bool TAuthenticationJsonDocumentHelper::readSurvey(const QJsonObject& Reply, TSurveyInvitation& Survey) const
{
    const QJsonValue SurveyValue = Reply.value(QStringLiteral("survey"));
    if (!SurveyValue.isObject()) {
        return false;
    }
    const QJsonObject Object = SurveyValue.toObject();
    Survey.Id = low32Bits(Object.value(QStringLiteral("id")));
    Survey.InvitationText = Object.value(QStringLiteral("invitationtext")).toString();
    Survey.InvitationToken = Object.value(QStringLiteral("invitationtoken")).toString();
    Survey.EndTimestamp = low32Bits(Object.value(QStringLiteral("endtimestamp")));
    return true;
}

bool TAuthenticationJsonDocumentHelper::readReturnerNotification(const QJsonObject& Reply) const
{
    const QJsonValue SessionValue = Reply.value(QStringLiteral("session"));
    return SessionValue.isObject() && SessionValue.toObject().value(QStringLiteral("returnernotification")) == true;
}

bool TAuthenticationJsonDocumentHelper::readShowResendButton(const QJsonObject& Reply, bool& ShowResendButton) const
{
    ShowResendButton = Reply.value(QStringLiteral("showresendbutton")).toBool(false);
    return ShowResendButton;
}

bool TAuthenticationJsonDocumentHelper::readCharacterTradePayments(
    const QJsonObject& Reply, std::vector<TCharacterTradePayment>& Payments) const
{
    const QJsonValue PaymentValues = Reply.value(QStringLiteral("charactertradepayments"));
    if (!PaymentValues.isArray()) {
        return false;
    }
    for (const QJsonValue& Value : PaymentValues.toArray()) {
        const QJsonObject Object = Value.toObject();
        TCharacterTradePayment Payment;
        Payment.Name = Object.value(QStringLiteral("name")).toString();
        Payment.DueAmount = Object.value(QStringLiteral("dueamount")).toInt();
        Payment.DueTimestamp = low32Bits(Object.value(QStringLiteral("duetimestamp")));
        Payments.push_back(Payment);
    }
    return !Payments.empty();
}

bool TAuthenticationJsonDocumentHelper::readEMailCodeRequestSuccessful(const QJsonObject& Reply, bool& Successful) const
{
    if (!Reply.contains(QStringLiteral("emailcoderequestsuccessful"))) {
        return false;
    }
    Successful = Reply.value(QStringLiteral("emailcoderequestsuccessful")).toBool();
    return true;
}

} // namespace zarno::authentication
