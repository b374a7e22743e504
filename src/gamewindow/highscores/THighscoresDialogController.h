/*
 * Declares the object that the highscore dialog's QML binds to. Values leave through read
 * properties with change signals, and input comes back through the three index setters, the slots
 * and the two invokables. What depends on the loaded list shares the one signal dataChanged, while
 * the loading, availability and not-listed flags and the three selected indexes have signals of
 * their own. The session sits in a shared pointer that starts empty, so the dialog can exist
 * before there is a session to ask.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::highscores {
// Forward declarations are enough for these types because the header uses them just behind
// pointers; code that calls into them has to include their own headers.
class THighscoresData;
class THighscoresProtocolMessageHandler;
class THighscoresStorage;
} // namespace zarno::highscores

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// One page of a highscore list of the primary session, with the player's choice of world, vocation, category and
// world types, paging and a jump to the own character's page. Requests go through the session's highscores handler;
// the view redraws when the session's storage reports a reply.
class THighscoresDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ dataAvailable NOTIFY dataAvailableChanged)
    // The server answered the own-character request with a list that does not hold the character; the dialog keeps
    // waiting and says so until the next change of state.
    Q_PROPERTY(bool ownCharacterNotListed READ ownCharacterNotListed NOTIFY ownCharacterNotListedChanged)
    Q_PROPERTY(QStringList availableWorlds READ availableWorlds NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ indexOfSelectedWorld WRITE setIndexOfSelectedWorld NOTIFY
            indexOfSelectedWorldChanged)
    Q_PROPERTY(QStringList availableVocations READ availableVocations NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedVocation READ indexOfSelectedVocation WRITE setIndexOfSelectedVocation NOTIFY
            indexOfSelectedVocationChanged)
    Q_PROPERTY(QStringList availableCategories READ availableCategories NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedCategory READ indexOfSelectedCategory WRITE setIndexOfSelectedCategory NOTIFY
            indexOfSelectedCategoryChanged)
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY dataChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY dataChanged)
    Q_PROPERTY(QObject* highscoreData READ highscoreData NOTIFY dataChanged)
    Q_PROPERTY(QObject* worldTypeModel READ worldTypeModel CONSTANT)
    Q_PROPERTY(bool showLoyaltyTitle READ showLoyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(EValueType valueType READ valueType NOTIFY dataChanged)
    Q_PROPERTY(QString dataActualisationText READ dataActualisationText NOTIFY dataChanged)

public:
    // Tells the view how to present the value column. The enum is unscoped and registered with
    // Q_ENUM, so QML can reach the names; the numbers are written out because a view may also
    // receive them as plain integers.
    enum EValueType {
        Skill = 0,
        Points = 1,
        Score = 2,
    };
    Q_ENUM(EValueType)

    THighscoresDialogController(
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~THighscoresDialogController() override;

    // Closes the dialog and follows the new session's storage (none when the pointer is empty).
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Hands out a further owner of the session, or an empty pointer before the first connection
    // and after connecting to none, so callers test it before use.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    bool showLoadingComponent() const { return m_ShowLoadingComponent; }
    bool dataAvailable() const { return m_DataAvailable; }
    bool ownCharacterNotListed() const { return m_OwnCharacterNotListed; }
    QStringList availableWorlds() const;
    int indexOfSelectedWorld() const { return m_IndexOfSelectedWorld; }
    // The index counts from 0 into availableWorlds and so has meaning just for the list as it is
    // now; a different list can put another world at the same position.
    void setIndexOfSelectedWorld(int Index);
    QStringList availableVocations() const;
    int indexOfSelectedVocation() const { return m_IndexOfSelectedVocation; }
    void setIndexOfSelectedVocation(int Index);
    QStringList availableCategories() const;
    int indexOfSelectedCategory() const { return m_IndexOfSelectedCategory; }
    void setIndexOfSelectedCategory(int Index);
    int selectedPage() const;
    int totalPages() const;
    int selectedIndex() const;
    QObject* highscoreData() const;
    QObject* worldTypeModel() const;
    bool showLoyaltyTitle() const;
    EValueType valueType() const;
    QString dataActualisationText() const;
    // A reference to the member, not a copy: it changes with later toggles and must not outlive
    // the controller. It is no property, so QML cannot bind to it.
    const std::vector<qint32>& toggledWorldTypes() const { return m_ToggledWorldTypes; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void toggleSelectedWorldType(int RawWorldType);

Q_SIGNALS:
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void dataChanged();
    void indexOfSelectedWorldChanged();
    void indexOfSelectedVocationChanged();
    void indexOfSelectedCategoryChanged();
    void ownCharacterNotListedChanged();

public Q_SLOTS:
    void showDialog() override;
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void applyFilters();

protected:
    void createDialogItem() override;

private:
    // A page relative to the present one instead of a page number, one value for each of the four
    // paging slots. It is private and not registered with Qt, so QML can call the slots but not
    // pass a choice.
    enum class EPageChoice { First, Previous, Next, Last };

    // Returned as an owning pointer: a caller that keeps the result in a local holds the object
    // alive for the length of its work, even if the session is replaced meanwhile.
    std::shared_ptr<zarno::highscores::THighscoresStorage> storage() const;
    std::shared_ptr<zarno::highscores::THighscoresProtocolMessageHandler> handler() const;
    void setShowLoadingComponent(bool Show);
    void setDataAvailable(bool Available);
    void setOwnCharacterNotListed(bool NotListed);
    // One setter for the three index members: the caller passes the member by reference together
    // with the signal that belongs to it, for example m_IndexOfSelectedWorld with
    // indexOfSelectedWorldChanged. A mismatched pair still compiles, since all three signals have
    // the same type.
    void setIndex(int& Member, int Value, void (THighscoresDialogController::*Signal)());
    QString selectedWorldName() const;
    qint32 selectedVocationFilter() const;
    qint32 selectedCategoryIdentifier() const;
    void requestPage(EPageChoice Choice);
    void onHighscoresUpdated();
    void onHighscoresError();
    void rebuildWorldTypeModel();

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // Both flags start as true, so a view that binds before anything has been set reads loading
    // and available at once.
    bool m_ShowLoadingComponent = true;
    bool m_DataAvailable = true;
    bool m_OwnCharacterNotListed = false;
    zarno::highscores::THighscoresData* m_pHighscoreData = nullptr;
    QObject* m_pWorldTypeModel = nullptr;
    // -1 means that nothing is selected, as valid positions start at 0. Code that looks an entry
    // up by one of these indexes has to check for it first.
    int m_IndexOfSelectedWorld = -1;
    int m_IndexOfSelectedVocation = -1;
    int m_IndexOfSelectedCategory = -1;
    std::vector<qint32> m_ToggledWorldTypes;
};

} // namespace zarno::gamewindow
