/*
 * Connects a QML page to the house data of a game session. QML reads state through the properties
 * and drives the class through its slots; a property that can change names the signal that
 * announces it. The list reaches QML through a sorting proxy held by value, and the small world
 * view has a volume storage of its own beside it. A house action spans several calls: its details
 * wait in the m_Pending fields while the player answers the question, and the server's answer
 * comes back later through onRequestHouseActionResultDialog.
 */
#pragma once

#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THouseInformation.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "gamewindow/houses/THousesSortProxyModel.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TZarnoEnumsQmlType.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

// Declared by name alone, since the header uses these types through pointers and references; code
// that calls into them must include their headers.
class QQmlEngine;
class QQuickItem;

namespace zarno::cyclopedia {
class THousesStorage;
}
namespace zarno::game {
class TGameWorldVolumeStorage;
}
namespace zarno::input {
class IGameAction;
}
namespace zarno::qmlcomponents {
class TWorldMapCameraViewportQmlType;
}
namespace zarno::worldmap {
class TAmbientLightStorage;
class TWorldMapCuboid;
class TWorldMapQuickItem;
} // namespace zarno::worldmap

namespace zarno::gamewindow {

class TMessageDialogController;

// The houses tab of the cyclopedia: the houses of one town or the player's own, filtered and sorted; the chosen
// house in a small world view; and the house actions (bid, move out, transfer and their answers), each after a
// yes/no question and answered by a result box. Server times are Europe/Berlin times.
class THousesInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QStringList townFilterModel READ townFilterModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> statesFitlerModel READ statesFitlerModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> sortOrderModel READ sortOrderModel NOTIFY staticDataChanged)
    Q_PROPERTY(QObject* housesModel READ housesModel CONSTANT)
    Q_PROPERTY(int townFilterCurrentIndex READ townFilterCurrentIndex NOTIFY townFilterChanged)
    Q_PROPERTY(int stateFilterCurrentIndex READ stateFilterCurrentIndex NOTIFY stateFilterChanged)
    Q_PROPERTY(
        zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseType houseType READ houseType NOTIFY houseTypeFilterChanged)
    Q_PROPERTY(int sortOrderCurrentIndex READ sortOrderCurrentIndex NOTIFY sortOrderChanged)
    Q_PROPERTY(uint currentHouseId READ currentHouseId NOTIFY currentHouseIdChanged)
    Q_PROPERTY(bool disableQmlSelect READ disableQmlSelect NOTIFY disableQmlSelectChanged)
    Q_PROPERTY(int maximumHouseLayer READ maximumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(int minimumHouseLayer READ minimumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(QDateTime lastServerSave READ lastServerSave CONSTANT)
    Q_PROPERTY(QDateTime in30DaysServerSave READ in30DaysServerSave CONSTANT)
    // What the bid form checks a limit against.
    Q_PROPERTY(qlonglong bankGoldBalance READ bankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qlonglong guildBankGoldBalance READ guildBankGoldBalance NOTIFY goldBalanceChanged)

public:
    using EHouseAction = zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseAction;

    // pParentItem carries the two message boxes; both may be null (no box is then shown).
    THousesInfoDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~THousesInfoDialogController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // Const, so taking the context leaves filters and selection as they are; restoreContext
    // accepts the same type back.
    TCyclopediaDialogContext captureContext() const override;

    QStringList townFilterModel() const { return m_Towns; }
    QList<QObject*> statesFitlerModel() const { return m_StateOptions; }
    QList<QObject*> sortOrderModel() const { return m_SortOptions; }
    // The address of a member, so it stays the same while the controller lives, which is what lets
    // the housesModel property be CONSTANT.
    QObject* housesModel() { return &m_Proxy; }
    int townFilterCurrentIndex() const;
    int stateFilterCurrentIndex() const;
    zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseType houseType() const;
    int sortOrderCurrentIndex() const;
    uint currentHouseId() const;
    bool disableQmlSelect() const { return m_DisableQmlSelect; }
    double timeOfDayNormalized() const { return m_TimeOfDayNormalized; }
    // The last daily server save by the session's clock, and the last day a move-out or transfer may take.
    QDateTime lastServerSave() const;
    QDateTime in30DaysServerSave() const;
    // Signed, unlike the quint64 amounts. Comparing the two directly in C++ converts the balance
    // to unsigned, so -1 would count as 18446744073709551615; look at the sign first.
    qlonglong bankGoldBalance() const;
    qlonglong guildBankGoldBalance() const;

    THousesSortProxyModel& proxy() { return m_Proxy; }
    // Dereferences without a check, so m_pConfirmationDialog must be set before the first call.
    // The same holds for resultDialog().
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }
    TMessageDialogController& resultDialog() const { return *m_pResultDialog; }
    // A const reference: callers can look at the timer's state but cannot start or stop it.
    const QTimer& requestTimer() const { return m_RequestTimer; }
    // Returns a shared owner, so a caller that keeps the result keeps that storage alive even
    // after the controller has let go of it.
    std::shared_ptr<zarno::game::TGameWorldVolumeStorage> houseViewStorage() const { return m_pHouseViewStorage; }
    EHouseAction pendingAction() const { return m_PendingAction; }
    quint32 pendingHouseId() const { return m_PendingHouseId; }
    quint64 pendingAmount() const { return m_PendingAmount; }
    quint32 pendingTimestamp() const { return m_PendingTimestamp; }
    QString pendingNewOwner() const { return m_PendingNewOwner; }

    // The server-save instant of a chosen day: 10:00 Europe/Berlin, in seconds since the epoch.
    static quint32 serverSaveTimestampOfDay(const QDate& Day);
    // The rent as the bid question shows it: "2 kk", "50 k" or the grouped number.
    static QString abbreviatedRentText(quint32 Rent);

    Q_INVOKABLE int maximumHouseLayer() const { return m_MaximumHouseLayer; }
    Q_INVOKABLE int minimumHouseLayer() const { return m_MinimumHouseLayer; }

Q_SIGNALS:
    // The action travels as a shared pointer, so a receiver that stores it still holds a live
    // object after the emitter has dropped its own.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Serves the three option lists together. Fill them all before emitting, because a QML binding
    // re-reads its list as soon as the signal arrives.
    void staticDataChanged();
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();
    void currentHouseIdChanged();
    // One signal for both limits: set both members before emitting, or QML could read a new
    // minimum beside an old maximum.
    void restrictingLayersChanged();
    void disableQmlSelectChanged();
    void timeOfDayChanged();
    void houseActionConfirmed();
    void goldBalanceChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // The parameter type is spelled with its full namespace because Qt's string-based connections
    // match slots by the text of the type name.
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onHouseInformationChanged();
    void onCharacterHousesInfoChanged();
    void onHousesLimitsChanged();
    // Action is the cyclopedia namespace's EHouseAction, while the bare name inside this class
    // means the QML enum; keep the two apart when comparing with m_PendingAction. The house comes
    // with the answer, so the result does not depend on which house is selected by then.
    void onRequestHouseActionResultDialog(zarno::cyclopedia::THouseID HouseID, zarno::cyclopedia::EHouseAction Action,
        zarno::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);
    void requestDynamicDataForTown();
    // Takes the town's text, whereas townFilterCurrentIndex() reports a position for the selection
    // in QML.
    void setTownFilter(const QString& Town);
    void setStateFilter(int State);
    void setHouseTypeFilter(int HouseType);
    void setSortOrder(int SortOrder);
    void refresh();
    void setHouseWorldMapQuickItem(zarno::worldmap::TWorldMapQuickItem* pWorldMapQuickItem);
    void setHouseCameraViewport(zarno::qmlcomponents::TWorldMapCameraViewportQmlType* pCameraViewport);
    void selectHouse(uint HouseId);
    void showOnCyclopediaMap();
    void onActionBidClicked(qulonglong Limit);
    // The player picks a day and not an instant; by the server-save rule a day stands for 10:00
    // Berlin time. 15 January 2024 thus means 09:00 UTC, or 1705309200, while a day in July means
    // 08:00 UTC.
    void onActionMoveOutClicked(const QDate& Date);
    void onActionTransferClicked(const QDate& Date, const QString& NewOwner, qulonglong Price);
    void onActionCancelMoveOutClicked();
    void onActionCancelTransferClicked();
    void onActionAcceptTransferClicked();
    void onActionRejectTransferClicked();
    void makeHouseVisible(zarno::cyclopedia::THouseID HouseID);
    void centerHouse();

private Q_SLOTS:
    void onHouseViewportChanged();
    void onRequestDynamicDataForTownTimerTimeout();
    void updateTimeDisplay();
    // Takes no arguments, so the request has to come from the pending fields; they must not be
    // reset before they have been read here.
    void onHouseActionConfirmed();
    void resetHouseActionData();

private:
    void buildFilterOptions();
    // The property has no WRITE accessor, so QML can read the flag but not assign it.
    void setDisableQmlSelect(bool Disable);
    void copyCountersIntoModel();
    void loadHouseView(const zarno::worldmap::TWorldMapCuboid& Area, const QByteArray& MapBytes);
    void attachHouseViewToItem();
    void centreViewportOnEntrance(const zarno::worldmap::TWorldMapCoordinate& Entrance);
    // Records the action for the current house and asks the question; without a storage nothing happens.
    void askHouseAction(EHouseAction Action, const QString& Question);
    const zarno::cyclopedia::THouseInformation* pendingHouseRecord();
    QString resultMessage(zarno::cyclopedia::THouseID HouseID, int Action, quint8 ErrorCode, bool HasBeenOutbidden);

    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_ViewportConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
    std::shared_ptr<TMessageDialogController> m_pResultDialog;
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    QTimer m_RequestTimer;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::cyclopedia::THousesStorage> m_pHousesStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler> m_pHandler;
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<zarno::game::TGameWorldVolumeStorage> m_pHouseViewStorage;
    // Not owned. A QPointer turns null when its object is destroyed, so test it before use even if
    // it was set earlier; the viewport pointer below follows the same rule.
    QPointer<zarno::worldmap::TWorldMapQuickItem> m_pHouseWorldMapQuickItem;
    QPointer<zarno::qmlcomponents::TWorldMapCameraViewportQmlType> m_pHouseCameraViewport;
    QStringList m_Towns;
    // Raw pointers: clearing or replacing the list frees nothing, so the option objects need an
    // owner elsewhere, such as a QObject parent.
    QList<QObject*> m_StateOptions;
    QList<QObject*> m_SortOptions;
    // A value member, destroyed with the controller. It must not get a QObject parent that could
    // delete it first.
    THousesSortProxyModel m_Proxy;
    zarno::cyclopedia::THouseID m_CurrentHouseId = 0;
    int m_MinimumHouseLayer = 0;
    int m_MaximumHouseLayer = 0;
    bool m_DisableQmlSelect = false;
    double m_TimeOfDayNormalized = 0.0;
    // One set of fields and no queue: recording another action replaces the one before. The house
    // id is kept apart from m_CurrentHouseId, so that a change of selection leaves the pending
    // request's house as it was.
    EHouseAction m_PendingAction = EHouseAction::HouseActionNone;
    quint32 m_PendingHouseId = 0;
    quint64 m_PendingAmount = 0;
    // Unsigned 32-bit seconds reach into the year 2106; a signed type of the same width would end
    // in 2038.
    quint32 m_PendingTimestamp = 0;
    QString m_PendingNewOwner;
};

} // namespace zarno::gamewindow
