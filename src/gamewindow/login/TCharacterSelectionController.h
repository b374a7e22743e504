#pragma once

#include "worldlogin/TCharacterEntry.h"
#include "worldlogin/TCharacterLoginData.h"
#include "worldlogin/TWorldEntry.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QCollator>
#include <QDateTime>
#include <QList>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class TPremiumMessage;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TCharacterInformationModelData;
class TPreventAutoCloseEventFilter;

// The list of the account's characters after a login: sorted, pinned and filtered as the options say; a confirmed
// row becomes the login data of that character and its world. Closes itself after 30 seconds without input and
// marks collected daily rewards as waiting again when the daily server save passes while it is open.
class TCharacterSelectionController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString accountPremiumStatus READ accountPremiumStatus NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> characterList READ characterList NOTIFY characterListChanged)
    Q_PROPERTY(int lastSelectedIndex READ lastSelectedIndex NOTIFY characterListChanged)
    Q_PROPERTY(uint sortColumn READ sortColumn NOTIFY sortingChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortingChanged)
    Q_PROPERTY(bool showGetPremiumButton READ showGetPremiumButton NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> premiumFeaturesModel READ premiumFeaturesModel NOTIFY premiumFeaturesChanged)
    Q_PROPERTY(bool showHiddenCharacters READ showHiddenCharacters NOTIFY showHiddenCharactersChanged)
    Q_PROPERTY(bool showOutfits READ showOutfits NOTIFY showOutfitsChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool recoverySetupComplete READ recoverySetupComplete NOTIFY recoverySetupCompleteChanged)

public:
    static constexpr int AutoCloseMilliseconds = 30000;
    using TPremiumMessages = std::map<quint8, std::shared_ptr<zarno::game::TPremiumMessage>>;

    // The premium messages are those createPremiumMessages makes (small icons).
    TCharacterSelectionController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, TPremiumMessages PremiumMessages = {});
    ~TCharacterSelectionController() override;

    virtual void showCharacterSelection();
    virtual void closeCharacterSelection();
    virtual QString accountPremiumStatus() const;
    virtual QList<QObject*> characterList() const;
    virtual uint sortColumn() const;
    virtual Qt::SortOrder sortOrder() const;
    virtual bool showGetPremiumButton() const;
    virtual bool isPremium() const;
    virtual QList<QObject*> premiumFeaturesModel() const;
    virtual bool showHiddenCharacters() const;
    virtual bool showOutfits() const;
    virtual bool clientSettingSmoothFiltering() const;
    virtual void setLastSelectedCharacterName(const QString& Name);
    // A name that matches no listed row selects nothing.
    virtual void loginCharacterByName(const QString& Name);
    virtual int lastSelectedIndex() const;
    virtual void clearTutorialFlag(const QString& Name);
    virtual void setAccountPremiumStatus(qint32 Status, quint16 PremiumDays);
    virtual void setCharacters(
        const zarno::authentication::TCharacterList& Characters, const zarno::authentication::TWorldList& Worlds);
    // A login reply tells the daily rewards as they are when it arrives: only a server save after that makes them
    // stale. The list that is shown again later (the way back from the game) is the same reply, stale or not by the
    // saves since its arrival, so handing it over again does not count as news.
    void onLoginReplyArrived();
    virtual void setAccountState(qint32 State);
    virtual bool recoverySetupComplete() const;
    virtual void setRecoverySetupComplete(bool Complete);

    const std::vector<zarno::authentication::TCharacterLoginData>& selectedLoginData() const
    {
        return m_SelectedLoginData;
    }
    // Where the controller takes the current time from (the wall clock unless a test sets another).
    void setCurrentTimeSource(std::function<QDateTime()> CurrentTime) { m_CurrentTime = std::move(CurrentTime); }
    const QTimer& autoCloseTimer() const { return m_AutoCloseTimer; }
    const QTimer& serverSaveTimer() const { return m_ServerSaveTimer; }
    TPreventAutoCloseEventFilter* eventFilter() const { return m_pEventFilter; }

Q_SIGNALS:
    void requestCharacterLogin(zarno::authentication::TCharacterLoginData LoginData);
    void accountPremiumStatusChanged();
    void characterListChanged();
    void sortingChanged();
    void selectedCharactersChanged();
    void premiumFeaturesChanged();
    void showHiddenCharactersChanged();
    void showOutfitsChanged();
    void recoverySetupCompleteChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void onCancelClicked();
    void onCharacterSelectionConfirmed(QList<int> SelectedCharacters);
    void onGetPremiumClicked();
    void onMorePremiumFeaturesClicked();
    virtual void onControllerFinished();
    void setShowHiddenCharacters(bool Show);
    void setShowOutfits(bool Show);
    void onOptionsChanged();
    void setSortOrder(uint Column, Qt::SortOrder SordOrder);
    void onPinnedChanged(QString CharName, bool IsPinned);
    int getCharacterIndexForSearchString(QString SearchString);
    Q_INVOKABLE void manageAccountPressed();

private Q_SLOTS:
    void onAutocloseTimer();
    void onPreventAutoclose();
    void checkServerSave();

protected:
    void createDialogItem() override;

private:
    void buildCharacterList();
    void buildPremiumFeaturesModel();
    bool lessThan(const TCharacterInformationModelData& A, const TCharacterInformationModelData& B) const;
    const zarno::authentication::TWorldEntry& worldOf(qint32 WorldId) const;
    bool isPinnedName(const QString& Name) const;
    void confirm(const QStringList& Names);

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    quint16 m_PremiumDays = 0;
    qint32 m_AccountPremiumStatus = 0;
    qint32 m_AccountState = 0;
    TPreventAutoCloseEventFilter* m_pEventFilter = nullptr;
    TPremiumMessages m_PremiumMessages;
    zarno::authentication::TCharacterList m_Characters;
    QString m_LastSelectedCharacterName;
    zarno::authentication::TWorldList m_Worlds;
    QList<QObject*> m_CharacterList;
    QList<QObject*> m_PremiumFeaturesModel;
    QCollator m_Collator;
    QTimer m_AutoCloseTimer;
    std::vector<zarno::authentication::TCharacterLoginData> m_SelectedLoginData;
    ::shared::TQtConnectionManager m_ServerSaveConnections;
    QTimer m_ServerSaveTimer;
    std::function<QDateTime()> m_CurrentTime;
    quint32 m_LastServerSaveCheck = 0;
    bool m_RecoverySetupComplete = false;
};

} // namespace zarno::gamewindow

Q_DECLARE_METATYPE(zarno::authentication::TCharacterLoginData)
