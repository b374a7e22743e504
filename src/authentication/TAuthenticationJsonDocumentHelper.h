#pragma once

#include "worldlogin/TCharacterEntry.h"
#include "authentication/TCharacterTradePayment.h"
#include "authentication/TPlaySessionData.h"
#include "authentication/TSurveyInvitation.h"
#include "worldlogin/TWorldEntry.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace zarno::authentication {

struct TLoginCredentials;

// The one place that knows the login service's JSON keys: builds the two requests and reads every part of a reply.
class TAuthenticationJsonDocumentHelper
{
public:
    virtual ~TAuthenticationJsonDocumentHelper();

    virtual QJsonDocument createLoginRequest(const TLoginCredentials& Credentials) const;
    virtual QJsonDocument createEMailCodeRequest(const QString& EMail, const QString& Password) const;
    // False, writing nothing, unless every key of a world is present.
    virtual bool readWorld(const QJsonObject& WorldObject, TWorldEntry& World) const;
    // False unless "name" and "worldid" are present.
    virtual bool readCharacter(const QJsonObject& CharacterObject, TCharacterEntry& Character) const;
    virtual void readPlayData(const QJsonObject& Reply, TCharacterList& Characters, TWorldList& Worlds) const;
    virtual void readSession(const QJsonObject& Reply, TPlaySessionData& PlaySessionData) const;
    virtual bool readSurvey(const QJsonObject& Reply, TSurveyInvitation& Survey) const;
    virtual bool readReturnerNotification(const QJsonObject& Reply) const;
    virtual bool readShowResendButton(const QJsonObject& Reply, bool& ShowResendButton) const;
    virtual bool readCharacterTradePayments(
        const QJsonObject& Reply, std::vector<TCharacterTradePayment>& Payments) const;
    virtual bool readEMailCodeRequestSuccessful(const QJsonObject& Reply, bool& Successful) const;

    // An outfit colour index kept to its low 8 bits and normalised through the outfit palette.
    static quint8 normalizedOutfitColor(int Index);
};

} // namespace zarno::authentication
