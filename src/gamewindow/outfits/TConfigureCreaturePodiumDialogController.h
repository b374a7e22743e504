/*
 * Declares the controller behind the podium dialog's QML view. The view binds to the properties
 * and calls the slots, while the session's message handler triggers the opening. The fields are a
 * working copy, filled from the request at each opening and read back on OK, so Cancel has nothing
 * to undo. Skin list and preview belong to the controller, and QML only borrows them.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TOutfitDialogStorage;
struct TConfigureCreaturePodiumData;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace zarno::gamewindow {

class TBossSkinSortProxyModel;

// Chooses the creature look a podium shows, whether the podium object shows, and the look direction. The server's
// request opens it; OK sends the setting as one game action.
class TConfigureCreaturePodiumDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showOutfit READ showOutfit WRITE setShowOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket WRITE setShowSocket NOTIFY showChanged)
    Q_PROPERTY(int socketTypeID READ socketTypeID WRITE setSocketTypeID NOTIFY showChanged)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ direction
            WRITE setDirection NOTIFY showChanged)
    Q_PROPERTY(QObject* bossSkinsModel READ bossSkinsModel CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitPresetQmlType* outfitPreset READ outfitPreset NOTIFY selectedBossOutfitChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int chosenOutfit READ chosenOutfit NOTIFY chosenOutfitChanged)
    Q_PROPERTY(int chosenRace READ chosenRace WRITE setChosenRace NOTIFY chosenRaceChanged)

public:
    using ELookDirection = zarno::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;

    TConfigureCreaturePodiumDialogController(
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        QObject* pParent);
    // Defined in the .cpp file, because the unique_ptr members hold types that are only
    // forward-declared here and deleting them needs the full types.
    ~TConfigureCreaturePodiumDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    bool showOutfit() const { return m_ShowOutfit; }
    void setShowOutfit(bool Show);
    bool showFloor() const { return m_ShowFloor; }
    void setShowFloor(bool Show);
    bool showSocket() const { return m_ShowSocket; }
    void setShowSocket(bool Show);
    int socketTypeID() const { return m_SocketTypeID; }
    void setSocketTypeID(int TypeID);
    ELookDirection direction() const { return m_Direction; }
    void setDirection(ELookDirection Direction);
    QObject* bossSkinsModel() const;
    // Valid for the controller's whole life, as the constructor creates the proxy and nothing
    // replaces it.
    TBossSkinSortProxyModel& bossSkinsProxy() const { return *m_pSkinsProxy; }
    // Null before the first opening. Each opening or selection replaces the object and destroys
    // the former one, so a caller must fetch it again after selectedBossOutfitChanged().
    zarno::qmlcomponents::TOutfitPresetQmlType* outfitPreset() const { return m_pPreviewLook.get(); }
    int selectedIndex() const { return m_SelectedIndex; }
    void setSelectedIndex(int Index);
    int chosenOutfit() const;
    int chosenRace() const { return m_ChosenRace; }
    void setChosenRace(int Race);

public Q_SLOTS:
    // ChosenRace picks the look to preview; SelectedIndex is only stored for the view.
    void onIndexChanged(int SelectedIndex, int ChosenRace);
    void onCancelClicked();
    // Does nothing when neither a look nor the socket would be visible, or when no request was
    // loaded.
    void onOkClicked();
    void onControllerFinished();
    // The session's handler stored a new podium request.
    void onShowDialogRequested();

Q_SIGNALS:
    void outfitSelected();
    // Emitted once for each accepted OK, before the dialog closes.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showChanged();
    void selectedIndexChanged();
    void selectedBossOutfitChanged();
    void chosenOutfitChanged();
    void chosenRaceChanged();

protected:
    void createDialogItem() override;

private:
    void openDialog();
    // Signals only a real change, so both the setter and openDialog() may call it freely.
    void changeChosenRace(int Race);
    // The body is in the .cpp file, which works because the calls are there too.
    template <typename T> void writeShown(T& Stored, T Value);

    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_ShowOutfit = true;
    // Not taken from the request: the value last set stays for the next opening.
    bool m_ShowFloor = true;
    bool m_ShowSocket = true;
    // -1 stands for no selected row, as when the podium's present look is not in the list.
    int m_SelectedIndex = -1;
    // 0 means that no look is chosen.
    int m_ChosenRace = 0;
    int m_SocketTypeID = 0;
    ELookDirection m_Direction = ELookDirection::SOUTH;
    std::unique_ptr<TBossSkinSortProxyModel> m_pSkinsProxy;
    // Follows m_pGameSession: both are set in setGameSession(), and without a session this is
    // null.
    std::shared_ptr<zarno::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    // The request the dialog was last opened with; null until the first opening, so its users
    // check it.
    std::shared_ptr<zarno::game::TConfigureCreaturePodiumData> m_pPodiumData;
    std::unique_ptr<zarno::qmlcomponents::TOutfitPresetQmlType> m_pPreviewLook;
};

} // namespace zarno::gamewindow
