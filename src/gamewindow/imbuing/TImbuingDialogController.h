/*
 * Declares the link between the imbuing view and the game session. QML reads the dialog's state
 * through the properties and reports the player's choices through the public slots; the controller
 * answers by emitting the notify signals. The item, slot and imbuement properties share
 * imbuingQmlDataChanged, so one emission makes QML read them all again, while the category lists
 * and the premium state have signals of their own. The session and the premium storage are no
 * constructor arguments; they arrive later through their setters and can be replaced.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "imbuing/TImbuementData.h"
#include "imbuing/TImbuementSlot.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

namespace zarno::appearances {
// The forward declared types are used here only behind pointers and references, which works with
// incomplete types. A source file that calls their members has to include their headers itself.
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::imbuing {
// TImbuementData and TImbuementSlot are included above instead, because std::optional needs the
// complete type of the value it holds.
class TImbuingStorage;
class TQmlExistingImbuement;
class TQmlImbuementData;
class TQmlImbuementSlots;
} // namespace zarno::imbuing

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TMessageDialogController;

// The imbuing dialog: the object at the shrine, its slots, and for the selected slot either the imbuements the
// player may apply or the one it holds. Every imbue and clear is confirmed first; the server's answers are shown.
class TImbuingDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint imbuedItemObjectID READ imbuedItemObjectID NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectCount READ imbuedItemObjectCount NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectUpgradeTier READ imbuedItemObjectUpgradeTier NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType imbuedItemLiquidType READ
            imbuedItemLiquidType NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection imbuedItemHookDirection READ
            imbuedItemHookDirection NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QList<QObject*> imbuementSlots READ imbuementSlots NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementCategories READ imbuementCategories NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QStringList imbuementNamesForCategory READ imbuementNamesForCategory NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QObject* currentImbuementData READ currentImbuementData NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QObject* existingImbuement READ existingImbuement NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    using TLiquidType = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using THookDirection = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    TImbuingDialogController(std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TImbuingDialogController() override;

    // Closes the dialog and follows the new primary session, or none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Null until a session has been set, so a caller has to test the result.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    uint imbuedItemObjectID() const;
    uint imbuedItemObjectCount() const;
    uint imbuedItemObjectUpgradeTier() const;
    TLiquidType imbuedItemLiquidType() const;
    THookDirection imbuedItemHookDirection() const;
    // QList<TQmlImbuementSlots*> does not convert to QList<QObject*>, so m_SlotObjects cannot be
    // returned as it stands.
    QList<QObject*> imbuementSlots() const;
    // QML reads the names again only on imbuingCategoriesChanged, so a change of m_CategoryNames
    // has to be followed by that signal.
    QStringList imbuementCategories() const { return m_CategoryNames; }
    QStringList imbuementNamesForCategory() const;
    QObject* currentImbuementData() const;
    QObject* existingImbuement() const;
    bool isPremium() const;
    // Declared CONSTANT, so a QML binding reads it once and does not follow a later change of the
    // option.
    bool clientSettingSmoothFiltering() const;

    quint8 selectedSlot() const { return m_SelectedSlot; }
    bool useProtectionCharm() const { return m_UseProtectionCharm; }
    // The three question and answer boxes, for the game window's keys and for tests.
    TMessageDialogController& resultMessageDialog() const { return *m_pResultMessageDialog; }
    // Like its neighbours, this dereferences a member that starts as null, so it may be called
    // only once the box exists.
    TMessageDialogController& imbueConfirmationDialog() const { return *m_pImbueConfirmationDialog; }
    TMessageDialogController& clearConfirmationDialog() const { return *m_pClearConfirmationDialog; }

public Q_SLOTS:
    // Opens the dialog when it is closed, and shows the storage's current data either way.
    void showDialog() override;
    void closeDialog() override;
    // The slot that receives the confirmation takes no arguments, so whatever the imbue needs,
    // such as the charm choice, has to wait in members while the question is open.
    void requestImbue(bool UseProtectionCharm);
    void requestClearImbuement();
    void requestSelectImbuementSlot(uint Slot);
    // The index is signed because a QML combo box without a selection reports -1.
    void requestSelectImbuementCategory(int CategoryIndex);
    void requestSelectImbuement(int ImbuementIndex);
    void requestOpenStoreWithPremiumCategory();
    void requestClose();

Q_SIGNALS:
    void imbuingQmlDataChanged();
    void imbuingCategoriesChanged();
    void premiumStatusChanged();
    // The action travels in a shared pointer, so a receiver may keep it after the emission has
    // ended.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onImbuingStorageDataChanged();
    void onDisplayResultMessage(QString ResultMessage);
    void onImbueSlotConfirmed();
    void onClearSlotConfirmed();

private:
    // The caller's copy of the pointer keeps the storage alive while it is in use, even if the
    // session is replaced meanwhile.
    std::shared_ptr<zarno::imbuing::TImbuingStorage> imbuingStorage() const;
    void refreshFromStorage(const zarno::imbuing::TImbuingStorage& Storage);
    void updateImbuementSlots();
    void showAvailableImbuementsGuarded();
    void showAvailableImbuements();
    void showExistingImbuement(const zarno::imbuing::TImbuementSlot& Slot);
    void updateComboBoxesOfView();
    void releaseImbuementObjects();
    // Being const, it cannot store its result in m_pCurrentImbuementObject; the caller has to take
    // the raw pointer and do that.
    zarno::imbuing::TQmlImbuementData* makeCurrentImbuementObject() const;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> makeObject(quint16 TypeId) const;
    // Calls a function of the view; a view without it is logged, never thrown through Qt.
    void callView(const char* pFunction, const QVariantList& Arguments = {});

    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    TMessageDialogController* m_pResultMessageDialog = nullptr;
    TMessageDialogController* m_pImbueConfirmationDialog = nullptr;
    TMessageDialogController* m_pClearConfirmationDialog = nullptr;

    // Plain pointers, which do not notice when an object is destroyed. An entry has to leave the
    // list no later than its object dies.
    QList<zarno::imbuing::TQmlImbuementSlots*> m_SlotObjects;
    QStringList m_CategoryNames;
    // A QPointer becomes null by itself when its object is destroyed, so test it before each use.
    QPointer<zarno::imbuing::TQmlImbuementData> m_pCurrentImbuementObject;
    QPointer<zarno::imbuing::TQmlExistingImbuement> m_pExistingImbuementObject;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pImbuedItem;
    // Holds 0 to 255, while requestSelectImbuementSlot takes a uint: 256 narrowed to this type
    // would be 0.
    quint8 m_SelectedSlot = 0;
    QList<zarno::imbuing::TImbuementData> m_CategoryImbuements;
    // Empty while no imbuement is chosen. It holds a value and not a pointer into the storage, so
    // it does not dangle when the storage's data is replaced.
    std::optional<zarno::imbuing::TImbuementData> m_CurrentImbuement;
    std::optional<zarno::imbuing::TImbuementSlot> m_ExistingImbuementSlot;
    bool m_UseProtectionCharm = false;
};

} // namespace zarno::gamewindow
