/*
 * Holds one set of memorial figures and hands it to QML through read-only properties. A request
 * replaces the whole set, after which a new view is made and reads its values from it. Since the
 * properties are CONSTANT, bindings do not update by themselves; new figures reach the screen
 * through a new view. The session pointer and the connection to its handler change together in
 * connectToGameSession.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "player/dialogs/TOutfitMemorialData.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::game {
// Declared only, as the header does no more than hold the session in a shared_ptr.
class IGameSession;
}

namespace zarno::gamewindow {

// The outfit memorial the server asks to open: the primary session's game message handler opens it.
class TOutfitMemorialDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int baseGoldenOutfitCost READ baseGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int oneAddonGoldenOutfitCost READ oneAddonGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int fullGoldenOutfitCost READ fullGoldenOutfitCost CONSTANT)
    Q_PROPERTY(QStringList baseGoldenOutfitOwners READ baseGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonGoldenOutfitOwners READ oneAddonGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullGoldenOutfitOwners READ fullGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(int baseTokenOutfitSilverToken READ baseTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int baseTokenOutfitGoldToken READ baseTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitSilverToken READ oneAddonTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitGoldToken READ oneAddonTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitSilverToken READ fullTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitGoldToken READ fullTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(QStringList baseTokenOutfitOwners READ baseTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonTokenOutfitOwners READ oneAddonTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullTokenOutfitOwners READ fullTokenOutfitOwners CONSTANT)

public:
    // There is no parent argument: the implementation gives the base class nullptr in its place.
    TOutfitMemorialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TOutfitMemorialDialogController() override;

    // Closes the dialog, drops the old session's connection and listens to the new session, if any.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Null until connectToGameSession was given a session, and again after it was given none.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // Refers to the controller's own member, which the next showOutfitMemorialDialog overwrites.
    // Copy the data to keep them longer.
    const zarno::game::TOutfitMemorialData& outfitMemorialData() const { return m_OutfitMemorialData; }

    // The view is made anew for every opening, so each value is read once.
    int baseGoldenOutfitCost() const { return m_OutfitMemorialData.BaseGoldenOutfitCost; }
    int oneAddonGoldenOutfitCost() const { return m_OutfitMemorialData.OneAddonGoldenOutfitCost; }
    int fullGoldenOutfitCost() const { return m_OutfitMemorialData.FullGoldenOutfitCost; }
    // Returned by value at little cost, because QStringList shares its contents until one side
    // changes them.
    QStringList baseGoldenOutfitOwners() const { return m_OutfitMemorialData.BaseGoldenOutfitOwners; }
    QStringList oneAddonGoldenOutfitOwners() const { return m_OutfitMemorialData.OneAddonGoldenOutfitOwners; }
    QStringList fullGoldenOutfitOwners() const { return m_OutfitMemorialData.FullGoldenOutfitOwners; }
    // Each token step has a silver and a gold figure, where each golden step has a single cost.
    int baseTokenOutfitSilverToken() const { return m_OutfitMemorialData.BaseTokenOutfitSilverToken; }
    int baseTokenOutfitGoldToken() const { return m_OutfitMemorialData.BaseTokenOutfitGoldToken; }
    int oneAddonTokenOutfitSilverToken() const { return m_OutfitMemorialData.OneAddonTokenOutfitSilverToken; }
    int oneAddonTokenOutfitGoldToken() const { return m_OutfitMemorialData.OneAddonTokenOutfitGoldToken; }
    int fullTokenOutfitSilverToken() const { return m_OutfitMemorialData.FullTokenOutfitSilverToken; }
    int fullTokenOutfitGoldToken() const { return m_OutfitMemorialData.FullTokenOutfitGoldToken; }
    QStringList baseTokenOutfitOwners() const { return m_OutfitMemorialData.BaseTokenOutfitOwners; }
    QStringList oneAddonTokenOutfitOwners() const { return m_OutfitMemorialData.OneAddonTokenOutfitOwners; }
    QStringList fullTokenOutfitOwners() const { return m_OutfitMemorialData.FullTokenOutfitOwners; }

    // Q_INVOKABLE lets the view call it by name; it goes straight to closeDialog.
    Q_INVOKABLE void requestClose();

public Q_SLOTS:
    // Replaces an open memorial by the server's new figures.
    void showOutfitMemorialDialog(zarno::game::TOutfitMemorialData OutfitMemorialData);

protected:
    // Names the QML document of the view to the base class.
    void createDialogItem() override;

private:
    // Shared ownership keeps the session and its handler lookup usable while this controller is
    // connected.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    // Default-constructed until the first request. Closing the dialog does not clear it, so it
    // keeps the last figures shown.
    zarno::game::TOutfitMemorialData m_OutfitMemorialData;
};

} // namespace zarno::gamewindow
