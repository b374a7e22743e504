/*
 * Declares a dialog page that QML drives through slots and reads back through notifying
 * properties. Plain flags describe which part of the view is visible, and most of them have a
 * change signal of their own, while the facts about the found account share dataChanged. The two
 * lists and the character view are offered twice: as typed accessors for C++ and as QObject
 * pointers for QML. Game actions enter through handleGameAction and leave through the
 * publishGameAction signal.
 */
#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <memory>

// Forward declarations are enough because this header uses these types only behind pointers,
// references or shared pointers. Code that calls into them must include their full headers.
class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TAccountBadgeListData;
class TAccountCharacterListData;
class TCharacterInfoDialogController;

// The account search tab of the social dialog: finds the account behind a character name, invites or blacklists
// it, and shows a found character's details through its own character information view until the dialog's back
// button is pressed.
class TFriendsAccountSearchPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool showAccountInfo READ showAccountInfo NOTIFY dataChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY dataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY dataChanged)
    Q_PROPERTY(bool isFriendOrInvited READ isFriendOrInvited NOTIFY dataChanged)
    Q_PROPERTY(bool isOnBlacklist READ isOnBlacklist NOTIFY dataChanged)
    Q_PROPERTY(bool showEmptyTab READ showEmptyTab NOTIFY showEmptyTabChanged)
    Q_PROPERTY(bool showNoResultsFound READ showNoResultsFound NOTIFY showNoResultsFoundChanged)
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool hasMainCharacter READ hasMainCharacter NOTIFY dataChanged)
    Q_PROPERTY(bool disableButtonsAfterClick READ disableButtonsAfterClick NOTIFY disableButtonsAfterClickChanged)
    Q_PROPERTY(bool showCharacterInfo READ showCharacterInfo WRITE setShowCharacterInfo NOTIFY showCharacterInfoChanged)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(QString lastGameLogin READ lastGameLogin NOTIFY dataChanged)
    Q_PROPERTY(QObject* accountBadgeList READ accountBadgeListObject NOTIFY dataChanged)
    Q_PROPERTY(QObject* accountCharacterList READ accountCharacterListObject NOTIFY dataChanged)
    Q_PROPERTY(QObject* characterInfoDialogController READ characterInfoDialogControllerObject CONSTANT)

public:
    // The client options are the character information view's, handed on unchanged.
    TFriendsAccountSearchPageController(std::shared_ptr<zarno::config::TClientOptions> pCharacterInfoDependency,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TFriendsAccountSearchPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    bool showAccountInfo() const;
    bool isOnline() const;
    bool isPremium() const;
    bool isFriendOrInvited() const;
    bool isOnBlacklist() const;
    bool hasMainCharacter() const;
    QString loyaltyTitle() const;
    QString lastGameLogin() const;
    // These getters return cached flags and compute nothing, so a binding sees a new value only
    // after the member was changed and the matching signal was emitted.
    bool showEmptyTab() const { return m_ShowEmptyTab; }
    bool showNoResultsFound() const { return m_ShowNoResultsFound; }
    bool showLoadingComponent() const { return m_ShowLoadingComponent; }
    bool disableButtonsAfterClick() const { return m_DisableButtonsAfterClick; }
    bool showCharacterInfo() const { return m_ShowCharacterInfo; }
    // The WRITE side of the property, so QML can open or close the character view by assignment as
    // well as through the slots.
    void setShowCharacterInfo(bool Value);
    TAccountCharacterListData* accountCharacterList() const { return m_pCharacterList; }
    TAccountBadgeListData* accountBadgeList() const { return m_pBadgeList; }
    // Dereferences without a check, so it must not be called while m_pCharacterInfo is still null.
    TCharacterInfoDialogController& characterInfoDialogController() { return *m_pCharacterInfo; }

Q_SIGNALS:
    // The shared NOTIFY signal of the account facts and both list properties. One emission makes
    // bindings read all of them again, so a group of changes should be complete before it is
    // emitted.
    void dataChanged();
    void showEmptyTabChanged();
    void showNoResultsFoundChanged();
    void showLoadingComponentChanged();
    void disableButtonsAfterClickChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showCharacterInfoChanged();
    // Not the NOTIFY signal of a property: the wanted state travels as the argument, and a
    // receiver has no getter here to ask for it later.
    void showBackButton(bool Value);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // A friend list search (279) runs a search for the friend's main character; other actions are ignored.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onClickedSearchForCharacter(QString SearchString);
    void openCyclopediaCharacterInfo(int CharacterID);
    void refreshCurrentCharacterInfo();
    void onClickedInviteAsFriend();
    void onClickedSetOnBlacklist();
    void onBackButtonPressed();

private Q_SLOTS:
    void onErrorLoadingCharacter();
    void onNoPermissionToDisplayCharacterSummary();
    void onNoPermissionToInspectCharacter();

private:
    // Private is enough for QML access, since the generated property code belongs to the class.
    // They are defined out of line because converting to QObject* needs the complete types, which
    // are only forward declared here.
    QObject* accountBadgeListObject() const;
    QObject* accountCharacterListObject() const;
    QObject* characterInfoDialogControllerObject() const;
    // Change the flags through these setters. Assigning a member directly would alter the value
    // without telling the QML bindings.
    void setShowEmptyTab(bool Value);
    void setShowNoResultsFound(bool Value);
    void setShowLoadingComponent(bool Value);
    void setDisableButtonsAfterClick(bool Value);
    void resetSearchView();
    void closeCharacterInfo();
    void search(const QString& Text);
    void onSearchResults();
    void onNoResultsFound();
    void onSearchError();

    ::shared::TQtConnectionManager m_Connections;
    // Shared ownership: the session cannot be destroyed while this member still holds it.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // Raw pointers, null until assigned and not released automatically when the members go away.
    TAccountCharacterListData* m_pCharacterList = nullptr;
    TAccountBadgeListData* m_pBadgeList = nullptr;
    TCharacterInfoDialogController* m_pCharacterInfo = nullptr;
    // A fresh page starts in the empty state: this flag is true and the other four are false. The
    // flags are independent variables, so code that switches the view has to keep the combination
    // consistent.
    bool m_ShowEmptyTab = true;
    bool m_ShowNoResultsFound = false;
    bool m_ShowLoadingComponent = false;
    bool m_DisableButtonsAfterClick = false;
    bool m_ShowCharacterInfo = false;
};

} // namespace zarno::gamewindow
