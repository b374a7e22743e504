#pragma once

#include "protocol/types/TOfferID.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TStoreOffer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace zarno::store {

class TStoreDescriptionManager;

// A store offer for QML. It owns its products and quantities; its description is composed on every read from the
// sale notes and the server's description, which it asks for while none has arrived.
class TQmlStoreOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QObject* visualisation READ visualisation NOTIFY visualisationChanged)
    Q_PROPERTY(bool needsUserConfiguration READ needsUserConfiguration CONSTANT)
    Q_PROPERTY(QList<QObject*> products READ products CONSTANT)
    Q_PROPERTY(QList<QObject*> quantities READ quantities CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(bool canTryOn READ canTryOn CONSTANT)
    Q_PROPERTY(bool oneOrMoreQuantitiesDisabled READ oneOrMoreQuantitiesDisabled CONSTANT)

public:
    // The description manager may be null: the offer then has no description.
    TQmlStoreOffer(const TStoreOffer& Offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager,
        QObject* pParent = nullptr);
    ~TQmlStoreOffer() override;

    QString name() const;
    QString description() const;
    QObject* visualisation();
    bool needsUserConfiguration() const;
    QList<QObject*> products() const;
    QList<QObject*> quantities() const;
    bool canBeBought() const;
    bool canTryOn() const;
    bool oneOrMoreQuantitiesDisabled() const;

Q_SIGNALS:
    void descriptionChanged();
    void visualisationChanged();

private Q_SLOTS:
    void onOfferDescriptionLoaded(zarno::store::TOfferID OfferID);

private:
    QString saleNotes() const;
    QString baseDescription() const;

    TStoreOffer m_Offer;
    std::shared_ptr<TStoreDescriptionManager> m_pDescriptionManager;
    TQmlStoreVisualisation m_Visualisation;
    QList<QObject*> m_Products;
    QList<QObject*> m_Quantities;
};

} // namespace zarno::store
