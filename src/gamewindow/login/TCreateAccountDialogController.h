#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/login/TWebEngineStartConditions.h"
#include "gamewindow/login/WorldData.h"
#include "shared/platform/TClockDebounce.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <map>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::shared {
class ICapsLockProbe;
}

namespace zarno::gamewindow {

class TWorldSelectionSortProxyModel;

// Creates an account and its first character from inside the client: checks address, password and name against the
// account-creation service while the player types, offers a generated name and the worlds with a recommended one,
// and sends one request that creates both. On success the new credentials go to the client core, which logs in.
class TCreateAccountDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showRecaptchaV2 READ showRecaptchaV2 WRITE setShowRecaptchaV2 NOTIFY recaptchaDataChanged)
    Q_PROPERTY(bool recaptchaDisabled READ recaptchaDisabled WRITE setRecaptchaDisabled NOTIFY recaptchaDataChanged)
    Q_PROPERTY(QObject* worldsModel READ worldsModel CONSTANT)
    Q_PROPERTY(QObject* tooltipContainer READ tooltipContainer CONSTANT)
    Q_PROPERTY(bool accountDataValid READ accountDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool allDataValid READ allDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool characterDataValid READ characterDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString accountEmail MEMBER m_AccountEmail NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool eMailDataValid MEMBER m_EMailDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString accountPassword MEMBER m_AccountPassword NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString accountPasswordRepeat MEMBER m_AccountPasswordRepeat NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool passwordValid MEMBER m_PasswordValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString passwordStrength MEMBER m_PasswordStrength NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QColor passwordStrengthColor MEMBER m_PasswordStrengthColor NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool capsLock MEMBER m_CapsLock NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool termsAndServicesAccepted MEMBER m_TermsAndServicesAccepted NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString characterName MEMBER m_CharacterName NOTIFY characterNameChanged)
    Q_PROPERTY(bool characterNameValid MEMBER m_CharacterNameValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString characterNameError MEMBER m_CharacterNameError NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool characterSexMale MEMBER m_CharacterSexMale NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString recommendedWorld MEMBER m_RecommendedWorld NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QJsonArray passwordCriteria MEMBER m_PasswordCriteria NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorld MEMBER m_SelectedWorld NOTIFY accountCreationDataChanged)
    Q_PROPERTY(int selectedWorldPlayersOnline MEMBER m_SelectedWorldPlayersOnline NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldPvPType MEMBER m_SelectedWorldPvPType NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldPvPTypeHelp MEMBER m_SelectedWorldPvPTypeHelp NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldRegion MEMBER m_SelectedWorldRegion NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldCreationDate MEMBER m_SelectedWorldCreationDate NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool selectedWorldPremiumOnly MEMBER m_SelectedWorldPremiumOnly NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldTransferType MEMBER m_SelectedWorldTransferType NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QStringList worldRegions READ worldRegions NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        int selectedWorldRegionFilterIndex MEMBER m_SelectedWorldRegionFilterIndex NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QStringList worldPvPTypes READ worldPvPTypes NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        int selectedWorldPvPTypeFilterIndex MEMBER m_SelectedWorldPvPTypeFilterIndex NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool asyncOperationInProgress READ asyncOperationInProgress NOTIFY asyncOperationStatusChanged)
    Q_PROPERTY(bool asyncStartPlayingInProgress READ asyncStartPlayingInProgress NOTIFY asyncStartPlayingStatusChanged)
    Q_PROPERTY(QUrl recaptchaV2ContentUrl READ recaptchaV2ContentUrl CONSTANT)
    Q_PROPERTY(QUrl recaptchaV3ContentUrl READ recaptchaV3ContentUrl CONSTANT)
    // The view's three delayed checks: each text change restarts one, its `settled` sends the field's text.
    Q_PROPERTY(QObject* emailCheckDelay READ emailCheckDelay CONSTANT)
    Q_PROPERTY(QObject* passwordCheckDelay READ passwordCheckDelay CONSTANT)
    Q_PROPERTY(QObject* nameCheckDelay READ nameCheckDelay CONSTANT)

public:
    // ZarnoStyle's textAsyncValidationDealy: how long the view waits after the last keystroke before a check.
    static constexpr int TextAsyncValidationDelayMs = 500;

    // Without a probe, the platform's Caps Lock state is read.
    TCreateAccountDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QUrl ServiceUrl,
        QUrl RecaptchaV2ContentUrl, QUrl RecaptchaV3ContentUrl,
        std::shared_ptr<zarno::shared::ICapsLockProbe> pCapsLockProbe = nullptr);
    // The game window's form: the platform's Caps Lock state and a QObject parent.
    TCreateAccountDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QUrl ServiceUrl,
        QUrl RecaptchaV2ContentUrl, QUrl RecaptchaV3ContentUrl, QObject* pParent);
    ~TCreateAccountDialogController() override;

    bool showRecaptchaV2() const { return m_ShowRecaptchaV2; }
    void setShowRecaptchaV2(bool Show);
    bool recaptchaDisabled() const { return m_RecaptchaDisabled; }
    void setRecaptchaDisabled(bool Disabled);
    QObject* worldsModel() const;
    QObject* tooltipContainer() const;
    bool accountDataValid() const;
    bool allDataValid() const;
    bool characterDataValid() const;
    QStringList worldRegions() const { return m_WorldRegions; }
    QStringList worldPvPTypes() const { return m_WorldPvPTypes; }
    bool asyncOperationInProgress() const { return !m_PendingRequests.empty(); }
    bool asyncStartPlayingInProgress() const { return m_AsyncStartPlayingInProgress; }
    QUrl recaptchaV2ContentUrl() const { return m_RecaptchaV2ContentUrl; }
    QUrl recaptchaV3ContentUrl() const { return m_RecaptchaV3ContentUrl; }
    TMessageDialogController& errorDialog() { return m_ErrorDialog; }
    TWorldSelectionSortProxyModel& worldProxy() const { return *m_pWorldProxy; }
    QObject* emailCheckDelay() { return &m_EmailCheckDelay; }
    QObject* passwordCheckDelay() { return &m_PasswordCheckDelay; }
    QObject* nameCheckDelay() { return &m_NameCheckDelay; }
    // The clock the three delayed checks and the requests' timeouts are measured on; tests give a manual one.
    void setClock(std::shared_ptr<::shared::IClockService> pClock);

    // The process the dialog's web views would start in; tests stand in for a client run by root.
    void setWebEngineStartConditions(std::function<TWebEngineStartConditions()> Conditions);

    // Calls back with true only when the status request answers with HTTP status 200; opens nothing.
    void checkIfAccountCreationEnabled(std::function<void(bool)> Callback);

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void updateAccountEmail(QString Email);
    Q_INVOKABLE void updateAccountPasswords(QString Password01, QString Password02);
    Q_INVOKABLE void suggestCharacterName();
    Q_INVOKABLE void updateCharacterName(QString Name);
    Q_INVOKABLE void updateWorldRegionFilter(int SelectedIndex);
    Q_INVOKABLE void updateWorldPvPTypeFilter(int SelectedIndex);
    Q_INVOKABLE void updateSelectedWorld(QString SelectedWorld);
    Q_INVOKABLE void resetWorldSelection();
    Q_INVOKABLE void setTermsAndServicesAccepted(bool Accepted);
    Q_INVOKABLE void startPlaying(QString Recaptcha2Token, QString Recaptcha3Token);

public Q_SLOTS:
    // Fetches worlds, recommendation and a generated name, then opens a fresh dialog.
    void showDialog() override;

Q_SIGNALS:
    void recaptchaDataChanged();
    void accountCreationDataChanged();
    void asyncOperationStatusChanged();
    void asyncStartPlayingStatusChanged();
    void characterNameChanged();
    void accountCreated(QString EMailAddress, QString Password);

protected:
    void createDialogItem() override;

private:
    // What came back for one request; status 0 when there was no HTTP answer at all.
    struct TReply
    {
        int HttpStatus = 0;
        QString NetworkError;
        QJsonObject Body;
    };
    using TReplyHandler = std::function<void(const TReply& Reply)>;

    // A request bound to the dialog is forgotten when the dialog is cancelled: its late answer is dropped.
    void post(const QJsonObject& Request, TReplyHandler Handler, bool BoundToDialog = true);
    void showError(const QString& Message);
    void onStatusReply(const TReply& Reply);
    void applyRecommendedWorld(const QString& Name);
    void selectWorldByName(const QString& Name);
    const WorldData* findWorld(const QString& Name) const;
    void updateWorldFilter(int SelectedIndex, bool Region);
    void setAsyncStartPlayingInProgress(bool InProgress);
    void showViewOfBase();

    std::function<TWebEngineStartConditions()> m_WebEngineStartConditions = &TWebEngineStartConditions::ofThisProcess;
    bool m_ShowRecaptchaV2 = false;
    bool m_RecaptchaDisabled = false;
    TMessageDialogController m_ErrorDialog;
    std::vector<WorldData> m_Worlds;
    TWorldSelectionSortProxyModel* m_pWorldProxy = nullptr;
    QString m_AccountEmail;
    QString m_AccountPassword;
    QString m_AccountPasswordRepeat;
    bool m_PasswordValid = false;
    QString m_PasswordStrength;
    QColor m_PasswordStrengthColor = QColor(QStringLiteral("black"));
    bool m_CapsLock = false;
    bool m_TermsAndServicesAccepted = false;
    QString m_CharacterName;
    bool m_CharacterNameValid = false;
    QString m_CharacterNameError;
    bool m_CharacterSexMale = true;
    QString m_RecommendedWorld;
    QString m_SelectedWorld;
    int m_SelectedWorldPlayersOnline = 0;
    QString m_SelectedWorldPvPType;
    QString m_SelectedWorldPvPTypeHelp;
    QString m_SelectedWorldRegion;
    QString m_SelectedWorldCreationDate;
    bool m_SelectedWorldPremiumOnly = false;
    QString m_SelectedWorldTransferType;
    // Request id to whether it is bound to the dialog.
    std::map<int, bool> m_PendingRequests;
    bool m_AsyncStartPlayingInProgress = false;
    QStringList m_WorldRegions;
    QStringList m_WorldPvPTypes;
    bool m_EMailDataValid = false;
    // 0 is the "all" entry, which matches the cleared filters.
    int m_SelectedWorldRegionFilterIndex = 0;
    int m_SelectedWorldPvPTypeFilterIndex = 0;
    QJsonArray m_PasswordCriteria;
    QUrl m_ServiceUrl;
    QUrl m_RecaptchaV2ContentUrl;
    QUrl m_RecaptchaV3ContentUrl;
    std::shared_ptr<zarno::shared::ICapsLockProbe> m_pCapsLockProbe;
    ::shared::TClockDebounce m_EmailCheckDelay { TextAsyncValidationDelayMs };
    ::shared::TClockDebounce m_PasswordCheckDelay { TextAsyncValidationDelayMs };
    ::shared::TClockDebounce m_NameCheckDelay { TextAsyncValidationDelayMs };
    // Null: each request's timeout runs on a monotonic clock of its own.
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace zarno::gamewindow
