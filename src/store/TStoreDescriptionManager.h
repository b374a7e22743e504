#pragma once

#include "protocol/types/TOfferID.h"
#include "shared/TQtConnectionManager.h"
#include "store/TStoreOfferDescription.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::store {

// Keeps the offer descriptions the server sent, for the client's whole life unless the store dialog clears them,
// and asks the primary session's store handler for the missing ones.
class TStoreDescriptionManager : public QObject
{
    Q_OBJECT

public:
    TStoreDescriptionManager();
    ~TStoreDescriptionManager() override;

    // Follows the store handler of the given session; null only forgets the old one. Descriptions stay.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void clearDescriptions();
    // Null when no description has arrived for the identifier.
    const TStoreOfferDescription* findDescription(TOfferID OfferID) const;
    // Asks the session's store handler; without a session nothing can be asked.
    void requestDescription(TOfferID OfferID) const;

Q_SIGNALS:
    void offerDescriptionLoaded(zarno::store::TOfferID OfferID);

private Q_SLOTS:
    void onOfferDescriptionReceived(zarno::store::TOfferID OfferID, zarno::store::TStoreOfferDescription Description);

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    QHash<TOfferID, TStoreOfferDescription> m_Descriptions;
};

// Replaces every {name} and {name|argument} whose "store_description_placeholder_<name>" has a translation by that
// translation, its %1 filled with the argument (escaped: the description is rich text); unknown names stay as they
// are. Inserted text is not expanded again. Line breaks become "<br/>".
QString expandDescriptionPlaceholders(const QString& Description);

} // namespace zarno::store
