/*
 * Drives the account creation dialog through asynchronous JSON requests to one service URL and
 * writes the answers into the members the view binds to. Each request goes through post(), which
 * registers an id, sends, and runs the handler later from the event loop, unless cancel() has
 * dropped the id in between. Opening starts with a status request, whose answer fills the world
 * list, preselects the recommended world and only then builds the view. The text checks compare
 * the value echoed by the service with the current one, so a late answer about older text does not
 * approve newer text. startPlaying() sends the collected data in one request and does so only
 * while nothing else is pending.
 */
#include "gamewindow/login/TCreateAccountDialogController.h"

#include "gamewindow/login/AccountCreationReplies.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/login/TWorldSelectionSortProxyModel.h"
#include "shared/net/SecureServiceUrl.h"
#include "shared/net/TBoundedReply.h"
#include "shared/platform/TCapsLockProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace zarno::gamewindow {

namespace {

int nextRequestIdOfAccountCreation()
{
    // One counter for all controllers of the process, so ids do not repeat between them; the first
    // request gets 1. It is a plain int without a lock, so requests must be started from one
    // thread.
    static int Counter = 0;
    return ++Counter;
}

// Matches the service's type name exactly, including case: "Open PvP" gives the text for
// create_account_dialog_open_pvp_help, while "open pvp" or a new type gives an empty string. A
// type added by the service needs a row here to have help text.
QString pvpTypeHelpOfAccountCreation(const QString& PvPType)
{
    static const std::pair<const char*, const char*> Helps[] = {
        { "Optional PvP", "create_account_dialog_optional_pvp_help" },
        { "Open PvP", "create_account_dialog_open_pvp_help" },
        { "Hardcore PvP", "create_account_dialog_hardcore_pvp_help" },
        { "Retro Open PvP", "create_account_dialog_retro_open_pvp_help" },
        { "Retro Hardcore PvP", "create_account_dialog_retro_hardcore_pvp_help" },
    };
    for (const auto& Help : Helps) {
        if (PvPType == QLatin1String(Help.first)) {
            return qtTrId(Help.second);
        }
    }
    return QString();
}

} // namespace

// The probe is passed as a typed empty pointer because a bare nullptr would select this QObject*
// overload again. A delegating constructor can have no other initializers, so the parent is set in
// the body.
TCreateAccountDialogController::TCreateAccountDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QUrl ServiceUrl, QUrl RecaptchaV2ContentUrl, QUrl RecaptchaV3ContentUrl, QObject* pParent)
    : TCreateAccountDialogController(pQmlEngine, pParentItem, std::move(ServiceUrl), std::move(RecaptchaV2ContentUrl),
        std::move(RecaptchaV3ContentUrl), std::shared_ptr<zarno::shared::ICapsLockProbe>())
{
    setParent(pParent);
}

// The world proxy gets no parent, so this class owns it and the destructor must delete it.
TCreateAccountDialogController::TCreateAccountDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QUrl ServiceUrl, QUrl RecaptchaV2ContentUrl, QUrl RecaptchaV3ContentUrl,
    std::shared_ptr<zarno::shared::ICapsLockProbe> pCapsLockProbe)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_ErrorDialog(pQmlEngine, pParentItem, nullptr)
    , m_pWorldProxy(new TWorldSelectionSortProxyModel())
    , m_ServiceUrl(std::move(ServiceUrl))
    , m_RecaptchaV2ContentUrl(std::move(RecaptchaV2ContentUrl))
    , m_RecaptchaV3ContentUrl(std::move(RecaptchaV3ContentUrl))
    , m_pCapsLockProbe(pCapsLockProbe ? std::move(pCapsLockProbe) : std::make_shared<zarno::shared::TCapsLockProbe>())
{
    // The starting state is read once, so that the first key release signals only a real change.
    m_CapsLock = m_pCapsLockProbe->isCapsLockOn();
    // A filter on the application object sees the events of all objects in its thread, so Caps
    // Lock is noticed whichever field has the focus.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

TCreateAccountDialogController::~TCreateAccountDialogController()
{
    // Removed first, so that no event reaches eventFilter() while the probe and the other members
    // are being destroyed.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // The view reads the world proxy: it goes first.
    TDialogControllerBase::destroyDialogItem();
    delete m_pWorldProxy;
}

void TCreateAccountDialogController::setClock(std::shared_ptr<::shared::IClockService> pClock)
{
    // post() hands over the clock that is set at the time of its call, so a clock set here applies
    // to requests sent afterwards.
    m_pClock = pClock;
    m_EmailCheckDelay.setClock(pClock);
    m_PasswordCheckDelay.setClock(pClock);
    m_NameCheckDelay.setClock(std::move(pClock));
}

void TCreateAccountDialogController::setShowRecaptchaV2(bool Show)
{
    // The signal is sent only on a real change, so a view that writes the property back does not
    // start a loop.
    if (Show != m_ShowRecaptchaV2) {
        m_ShowRecaptchaV2 = Show;
        Q_EMIT recaptchaDataChanged();
    }
}

void TCreateAccountDialogController::setRecaptchaDisabled(bool Disabled)
{
    if (Disabled != m_RecaptchaDisabled) {
        m_RecaptchaDisabled = Disabled;
        Q_EMIT recaptchaDataChanged();
    }
}

QObject* TCreateAccountDialogController::worldsModel() const
{
    return m_pWorldProxy;
}

// Null until the dialog item exists and sits in a window, so callers must be ready for null.
QObject* TCreateAccountDialogController::tooltipContainer() const
{
    return (m_pDialogItem != nullptr && m_pDialogItem->window() != nullptr) ? m_pDialogItem->window()->contentItem()
                                                                            : nullptr;
}

// The repeated password is compared only here; the service is asked about the first one alone.
// With a valid password "Abc12345" and the repeat "Abc1234" the result is false, even if the
// address is valid and the terms are accepted. Two empty passwords are equal, but
// updateAccountPasswords() has marked the empty one invalid.
bool TCreateAccountDialogController::accountDataValid() const
{
    return m_EMailDataValid && m_PasswordValid && m_AccountPassword == m_AccountPasswordRepeat
        && m_TermsAndServicesAccepted;
}

bool TCreateAccountDialogController::allDataValid() const
{
    return accountDataValid() && characterDataValid();
}

// An empty world name covers both a name that is not in the list, which selectWorldByName()
// clears, and a world hidden by a filter, which updateWorldFilter() clears.
bool TCreateAccountDialogController::characterDataValid() const
{
    return m_CharacterNameValid && !m_SelectedWorld.isEmpty();
}

// Runs for each event in the application, so everything except a key release must pass quickly.
// The base implementation returns false, so the key still reaches its target.
bool TCreateAccountDialogController::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyRelease) {
        const bool CapsLock = m_pCapsLockProbe->isCapsLockOn();
        if (CapsLock != m_CapsLock) {
            m_CapsLock = CapsLock;
            Q_EMIT accountCreationDataChanged();
        }
    }
    return QObject::eventFilter(pObject, pEvent);
}

// Handlers run after post() has returned, on the refused path too. Callers rely on this when they
// store members after the call, as updateAccountPasswords() does.
void TCreateAccountDialogController::post(const QJsonObject& Request, TReplyHandler Handler, bool BoundToDialog)
{
    const int RequestId = nextRequestIdOfAccountCreation();
    // Registered before anything is sent, so the view counts as busy at once. The flag tells
    // cancel() which ids to drop: if 7 is bound and gets cancelled, its late answer finds no entry
    // and the handler is not run.
    m_PendingRequests.emplace(RequestId, BoundToDialog);
    Q_EMIT asyncOperationStatusChanged();

    const auto complete = [this, RequestId, Handler](const TReply& Reply) {
        // Erasing both tests and removes the id, and it comes before the handler, so the handler
        // no longer counts its own request as pending.
        if (m_PendingRequests.erase(RequestId) == 0) {
            // Asked for by a dialog the player has cancelled since.
            return;
        }
        Q_EMIT asyncOperationStatusChanged();
        // Runs from the event loop: nothing may leave.
        try {
            Handler(Reply);
        } catch (const std::exception& Error) {
            qCWarning(lcGamewindow) << "Account creation reply could not be handled:" << Error.what();
        }
    };

    // Passwords and tokens leave only encrypted.
    if (!zarno::shared::isSecureServiceUrl(m_ServiceUrl)) {
        qCWarning(lcGamewindow) << "Account creation request not sent: the service is neither reached over https nor"
                                << "on this machine";
        // Queued, so that the refusal arrives like a network answer, after the caller has finished
        // its own work. Status 0 leads the handlers into their failure branch, which shows this
        // text.
        QMetaObject::invokeMethod(
            this, [complete] { complete({ 0, qtTrId("create_account_insecure_service_error"), {} }); },
            Qt::QueuedConnection);
        return;
    }

    // One manager per request; it and its reply go as soon as the reply is handled. A reply past the size cap or
    // the timeout fails as a network error, so that a silent service frees the dialog again.
    auto* pManager = new QNetworkAccessManager(this);
    QNetworkRequest NetworkRequest(m_ServiceUrl);
    NetworkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* pReply = pManager->post(NetworkRequest, QJsonDocument(Request).toJson(QJsonDocument::Compact));
    auto* pBounds = new ::shared::TBoundedReply(pReply, m_pClock, ::shared::TBoundedReply::DefaultMaximumReplySize,
        ::shared::TBoundedReply::DefaultTransferTimeoutMs, pManager);
    // With this object as context the connection ends when the controller is destroyed, so the
    // captured pointer is not used afterwards.
    connect(pBounds, &::shared::TBoundedReply::finished, this, [pManager, pReply, pBounds, complete] {
        TReply Reply;
        const QVariant Status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A reply that was cut off counts as status 0 even if its header already said 200;
        // otherwise a handler would take a partial body for a full answer.
        Reply.HttpStatus = Status.isValid() && !pBounds->wasEnded() ? Status.toInt() : 0;
        // Handlers read this text only when the status is not 200.
        Reply.NetworkError = pBounds->wasEnded() ? pBounds->endedText() : pReply->errorString();
        // A body that is not a JSON object becomes an empty object. Lookups in it then give false,
        // 0 or an empty string instead of failing.
        Reply.Body = QJsonDocument::fromJson(pBounds->takeBody()).object();
        // Deletion is deferred because this code runs inside a signal of an object that works on
        // the manager's reply. The reply is a child of the manager and goes with it.
        pManager->deleteLater();
        complete(Reply);
    });
}

// A failure to show the message ends in the log, so the calling handler still reaches its next
// step, such as cancel() in startPlaying().
void TCreateAccountDialogController::showError(const QString& Message)
{
    m_ErrorDialog.m_CloseOnButtonClick = true;
    m_ErrorDialog.setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    try {
        m_ErrorDialog.showMessage(qtTrId("error"), Message, okMessageDialogButtons());
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Account creation error could not be shown:" << Error.what();
    }
}

// The function must be callable: onStatusReply() invokes it without a test each time the dialog is
// about to open.
void TCreateAccountDialogController::setWebEngineStartConditions(std::function<TWebEngineStartConditions()> Conditions)
{
    m_WebEngineStartConditions = std::move(Conditions);
}

void TCreateAccountDialogController::checkIfAccountCreationEnabled(std::function<void(bool)> Callback)
{
    // Not bound to the dialog, so cancel() leaves it alone and the caller still gets its answer.
    // While it runs it counts as pending, and startPlaying() does nothing.
    post({ { QStringLiteral("type"), QStringLiteral("getaccountcreationstatus") } },
        [Callback](const TReply& Reply) { Callback(Reply.HttpStatus == 200); }, false);
}

// Closes an open view at once. The new one is built in onStatusReply(), or an error message
// appears in its place.
void TCreateAccountDialogController::showDialog()
{
    TDialogControllerBase::closeDialog();
    post({ { QStringLiteral("type"), QStringLiteral("getaccountcreationstatus") } },
        [this](const TReply& Reply) { onStatusReply(Reply); });
}

void TCreateAccountDialogController::onStatusReply(const TReply& Reply)
{
    if (Reply.HttpStatus != 200) {
        showError(qtTrId("create_account_dialog_error_account_creation_disabled"));
        return;
    }
    // The service can answer with status 200 and still report an error in the body, so both are
    // tested.
    if (accountCreationErrorCode(Reply.Body) != 0) {
        showError(accountCreationErrorMessage(Reply.Body));
        return;
    }
    try {
        m_Worlds.clear();
        // "all" must come first, because index 0 stands for no filter. Worlds with the regions A,
        // B and A give the entries "all", A, B.
        m_WorldRegions = QStringList { QStringLiteral("all") };
        m_WorldPvPTypes = QStringList { QStringLiteral("all") };
        for (const QJsonValue& Value : Reply.Body.value(QStringLiteral("Worlds")).toArray()) {
            WorldData World = WorldData::fromJson(Value.toObject());
            if (!m_WorldRegions.contains(World.region)) {
                m_WorldRegions.append(World.region);
            }
            if (!m_WorldPvPTypes.contains(World.pvpType)) {
                m_WorldPvPTypes.append(World.pvpType);
            }
            // Moved last, since the region and the type are read from it above.
            m_Worlds.push_back(std::move(World));
        }
        m_pWorldProxy->worldModel().setItems(m_Worlds);
        // Filters left from an earlier opening go before applyRecommendedWorld() sets its own; the
        // other way round they would be lost.
        m_pWorldProxy->resetFilter();
        m_pWorldProxy->invalidate();
        setRecaptchaDisabled(Reply.Body.value(QStringLiteral("IsCaptchaDeactivated")).toBool());
        m_RecommendedWorld = Reply.Body.value(QStringLiteral("RecommendedWorld")).toString();
        // Needs the worlds and both entry lists complete, since it looks up the world and the
        // positions of its region and type.
        applyRecommendedWorld(m_RecommendedWorld);
        // The dialog's web views would end the whole client where the engine cannot start: the player is told
        // instead, and the client goes on.
        if (!m_WebEngineStartConditions().webViewCanStart()) {
            qCWarning(lcGamewindow) << "The account creation's web views cannot start while the client runs as root";
            showError(qtTrId("create_account_dialog_error_web_view_unavailable"));
            return;
        }
        // Only sends the request here. The answer is handled from the event loop, so the name
        // reaches the finished view through characterNameChanged().
        suggestCharacterName();
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& Error) {
        // The view may be only partly built at this point, so it is closed before the error is
        // shown.
        TDialogControllerBase::closeDialog();
        qCDebug(lcGamewindow) << "Failed to show Account Creation Dialog: " << Error.what();
        showError(qtTrId("create_account_dialog_error_account_creation_disabled"));
    }
}

void TCreateAccountDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CreateAccountDialog.qml")));
}

// Also called by startPlaying() after success and after most errors, so it must work whether or
// not requests are pending.
void TCreateAccountDialogController::cancel()
{
    m_AccountEmail.clear();
    m_AccountPassword.clear();
    m_AccountPasswordRepeat.clear();
    m_PasswordStrength.clear();
    m_EMailDataValid = false;
    m_PasswordValid = false;
    m_TermsAndServicesAccepted = false;
    m_ShowRecaptchaV2 = false;
    m_CharacterSexMale = true;
    m_pWorldProxy->worldModel().clearItems();
    m_pWorldProxy->resetFilter();
    m_pWorldProxy->invalidate();
    // What the cancelled dialog still waits for is dropped, so that a dialog opened again starts free.
    const auto Before = m_PendingRequests.size();
    for (auto It = m_PendingRequests.begin(); It != m_PendingRequests.end();) {
        // Erasing returns the next iterator, which keeps the loop valid. With 4 bound and 5
        // unbound, 4 is dropped and 5 still gets its answer.
        It = It->second ? m_PendingRequests.erase(It) : std::next(It);
    }
    if (m_PendingRequests.size() != Before) {
        Q_EMIT asyncOperationStatusChanged();
    }
    // The handler of a dropped creation request no longer runs, so the flag it would have reset is
    // reset here.
    setAsyncStartPlayingInProgress(false);
    TDialogControllerBase::closeDialog();
}

void TCreateAccountDialogController::updateAccountEmail(QString Email)
{
    if (Email.isEmpty()) {
        m_EMailDataValid = false;
        Q_EMIT accountCreationDataChanged();
        return;
    }
    // Stored before the answer can come, because the handler compares the echoed address with it.
    // The comparison is exact, so the service must echo the address unchanged.
    m_AccountEmail = Email;
    post({ { QStringLiteral("type"), QStringLiteral("CheckEMail") }, { QStringLiteral("Email"), Email } },
        [this](const TReply& Reply) {
            if (Reply.HttpStatus != 200) {
                showError(Reply.NetworkError);
                return;
            }
            // An answer about an older address marks the current one invalid until its own answer comes.
            m_EMailDataValid = accountCreationErrorCode(Reply.Body) == 0
                && Reply.Body.value(QStringLiteral("IsValid")).toBool()
                && Reply.Body.value(QStringLiteral("EMail")).toString() == m_AccountEmail;
            Q_EMIT accountCreationDataChanged();
        });
}

void TCreateAccountDialogController::updateAccountPasswords(QString Password01, QString Password02)
{
    if (Password01.isEmpty()) {
        m_PasswordValid = false;
        m_PasswordStrength.clear();
        Q_EMIT accountCreationDataChanged();
    } else {
        post({ { QStringLiteral("Type"), QStringLiteral("checkpassword") },
                 { QStringLiteral("Password1"), Password01 } },
            [this](const TReply& Reply) {
                if (Reply.HttpStatus != 200) {
                    showError(Reply.NetworkError);
                    return;
                }
                if (accountCreationErrorCode(Reply.Body) != 0) {
                    showError(accountCreationErrorMessage(Reply.Body));
                    return;
                }
                // An answer about an older password is dropped whole, so the strength and criteria
                // on display do not jump back while the player types.
                if (Reply.Body.value(QStringLiteral("Password1")).toString() != m_AccountPassword) {
                    return;
                }
                m_PasswordValid = Reply.Body.value(QStringLiteral("PasswordValid")).toBool();
                // The level becomes part of a translation id: 3 gives
                // create_account_dialog_password_strength_3, and a missing level gives 0. The
                // bytes are kept in a variable because qtTrId() takes a plain character pointer,
                // which must stay valid during the call.
                const QByteArray StrengthId = QStringLiteral("create_account_dialog_password_strength_%1")
                                                  .arg(Reply.Body.value(QStringLiteral("PasswordStrength")).toInt())
                                                  .toLatin1();
                m_PasswordStrength = qtTrId(StrengthId.constData());
                m_PasswordStrengthColor = QColor(Reply.Body.value(QStringLiteral("PasswordStrengthColor")).toString());
                const QJsonObject Requirements = Reply.Body.value(QStringLiteral("PasswordRequirements")).toObject();
                QJsonArray Criteria;
                // The fixed list gives the view the same five criteria in the same order each
                // time. A key missing from the answer, say HasNumber, appears as not met.
                for (const char* pKey :
                    { "PasswordLength", "InvalidCharacters", "HasLowerCase", "HasUpperCase", "HasNumber" }) {
                    const QString Key = QLatin1String(pKey);
                    Criteria.append(QJsonObject { { QStringLiteral("criterionKey"), Key },
                        { QStringLiteral("criterionMet"), Requirements.value(Key).toBool() } });
                }
                m_PasswordCriteria = Criteria;
                Q_EMIT accountCreationDataChanged();
            });
    }
    // Stored after post(), which is early enough because the handler that compares against it runs
    // later.
    m_AccountPassword = Password01;
    m_AccountPasswordRepeat = Password02;
}

// The generated name comes from the service itself, so it is taken as valid without a
// CheckCharacterName request.
void TCreateAccountDialogController::suggestCharacterName()
{
    post({ { QStringLiteral("Type"), QStringLiteral("GenerateCharacterName") } }, [this](const TReply& Reply) {
        if (Reply.HttpStatus != 200) {
            showError(Reply.NetworkError);
            return;
        }
        if (accountCreationErrorCode(Reply.Body) != 0) {
            showError(accountCreationErrorMessage(Reply.Body));
            return;
        }
        m_CharacterName = Reply.Body.value(QStringLiteral("GeneratedName")).toString();
        // Sent only for a name set by the program. updateCharacterName() does not send it, so the
        // field is not rewritten while the player types.
        Q_EMIT characterNameChanged();
        m_CharacterNameError = Reply.Body.contains(QStringLiteral("Error"))
            ? Reply.Body.value(QStringLiteral("Error")).toString()
            : QString();
        m_CharacterNameValid = true;
        Q_EMIT accountCreationDataChanged();
    });
}

void TCreateAccountDialogController::updateCharacterName(QString Name)
{
    // Stored before sending, because the handler accepts only an answer that echoes this name.
    m_CharacterName = Name;
    if (Name.isEmpty()) {
        m_CharacterNameError.clear();
        m_CharacterNameValid = false;
        Q_EMIT accountCreationDataChanged();
        return;
    }
    post(
        { { QStringLiteral("Type"), QStringLiteral("CheckCharacterName") }, { QStringLiteral("CharacterName"), Name } },
        [this](const TReply& Reply) {
            if (Reply.HttpStatus != 200) {
                showError(Reply.NetworkError);
                return;
            }
            if (Reply.Body.value(QStringLiteral("CharacterName")).toString() == m_CharacterName) {
                m_CharacterNameValid = Reply.Body.value(QStringLiteral("IsAvailable")).toBool();
                m_CharacterNameError = accountCreationErrorMessage(Reply.Body);
                Q_EMIT accountCreationDataChanged();
            } else if (accountCreationErrorCode(Reply.Body) != 0) {
                // An answer that does not echo the current name changes no validity, but an error
                // it carries is still shown.
                showError(accountCreationErrorMessage(Reply.Body));
            }
        });
}

void TCreateAccountDialogController::updateWorldRegionFilter(int SelectedIndex)
{
    updateWorldFilter(SelectedIndex, true);
}

void TCreateAccountDialogController::updateWorldPvPTypeFilter(int SelectedIndex)
{
    updateWorldFilter(SelectedIndex, false);
}

// Serves both filters; the flag selects the entry list, the index member and the world field that
// belong together, so the three choices must agree.
void TCreateAccountDialogController::updateWorldFilter(int SelectedIndex, bool Region)
{
    const QStringList& Entries = Region ? m_WorldRegions : m_WorldPvPTypes;
    int& FilterIndex = Region ? m_SelectedWorldRegionFilterIndex : m_SelectedWorldPvPTypeFilterIndex;
    // With three entries, 0 to 2 are accepted. An unchanged index is ignored too, which stops a
    // view that reports back the index it was just given.
    if (SelectedIndex < 0 || SelectedIndex >= Entries.size() || SelectedIndex == FilterIndex) {
        return;
    }
    FilterIndex = SelectedIndex;
    const QString Entry = Entries.at(SelectedIndex);
    // An empty filter lets all worlds through, so "all" is translated and not passed on as a
    // region or type name.
    const QString Filter = Entry == QLatin1String("all") ? QString() : Entry;
    if (Region) {
        m_pWorldProxy->setWorldRegionFilter(Filter);
    } else {
        m_pWorldProxy->setWorldPvPTypeFilter(Filter);
    }
    if (!Filter.isEmpty()) {
        // A selected world that the filter hides is no longer selected (its details stay).
        if (const WorldData* pWorld = findWorld(m_SelectedWorld)) {
            // Only the filter that changed can newly hide the world. If an "Open PvP" world is
            // selected and the filter becomes "Optional PvP", the selection is cleared and
            // characterDataValid() turns false.
            if ((Region ? pWorld->region : pWorld->pvpType) != Entry) {
                m_SelectedWorld.clear();
            }
        }
    }
    Q_EMIT accountCreationDataChanged();
}

void TCreateAccountDialogController::updateSelectedWorld(QString SelectedWorld)
{
    if (SelectedWorld == m_SelectedWorld) {
        return;
    }
    selectWorldByName(SelectedWorld);
    Q_EMIT accountCreationDataChanged();
}

// Brings back the recommended world together with the filters that show it. Nothing changes if
// that world is not in the list.
void TCreateAccountDialogController::resetWorldSelection()
{
    applyRecommendedWorld(m_RecommendedWorld);
}

void TCreateAccountDialogController::setTermsAndServicesAccepted(bool Accepted)
{
    m_TermsAndServicesAccepted = Accepted;
    Q_EMIT accountCreationDataChanged();
}

// The pointer leads into m_Worlds and is valid only until onStatusReply() refills the list, so it
// must not be stored. Names are compared exactly, and the first match wins.
const WorldData* TCreateAccountDialogController::findWorld(const QString& Name) const
{
    for (const WorldData& World : m_Worlds) {
        if (World.name == Name) {
            return &World;
        }
    }
    return nullptr;
}

// Copies the details into members so that the view does not depend on the list entry. An unknown
// name clears only the selection, and the details of the last world stay.
void TCreateAccountDialogController::selectWorldByName(const QString& Name)
{
    const WorldData* pWorld = findWorld(Name);
    if (pWorld == nullptr) {
        m_SelectedWorld.clear();
        return;
    }
    m_SelectedWorld = Name;
    m_SelectedWorldPlayersOnline = pWorld->playersOnline;
    m_SelectedWorldPvPType = pWorld->pvpType;
    m_SelectedWorldRegion = pWorld->region;
    m_SelectedWorldCreationDate = pWorld->creationDate;
    m_SelectedWorldPremiumOnly = pWorld->premiumOnly;
    m_SelectedWorldTransferType = pWorld->transferType;
    m_SelectedWorldPvPTypeHelp = pvpTypeHelpOfAccountCreation(pWorld->pvpType);
}

// Sets both filters to the world's own region and type, so the selected world is visible in the
// list.
void TCreateAccountDialogController::applyRecommendedWorld(const QString& Name)
{
    const WorldData* pWorld = findWorld(Name);
    if (pWorld == nullptr) {
        return;
    }
    m_pWorldProxy->setWorldRegionFilter(pWorld->region);
    m_pWorldProxy->setWorldPvPTypeFilter(pWorld->pvpType);
    // Both lists were filled from the same worlds, so the lookup finds an entry: with "all", A, B
    // and a world in B the index is 2.
    m_SelectedWorldRegionFilterIndex = m_WorldRegions.indexOf(pWorld->region);
    m_SelectedWorldPvPTypeFilterIndex = m_WorldPvPTypes.indexOf(pWorld->pvpType);
    selectWorldByName(Name);
    Q_EMIT accountCreationDataChanged();
}

void TCreateAccountDialogController::setAsyncStartPlayingInProgress(bool InProgress)
{
    // Repeated calls with the same value stay silent, as when cancel() resets the flag after the
    // reply handler in startPlaying() has already done so.
    if (InProgress != m_AsyncStartPlayingInProgress) {
        m_AsyncStartPlayingInProgress = InProgress;
        Q_EMIT asyncStartPlayingStatusChanged();
    }
}

void TCreateAccountDialogController::startPlaying(QString Recaptcha2Token, QString Recaptcha3Token)
{
    // Waits for open checks, so the data is not sent before the service has answered about it. It
    // also ignores a second click, since the first creation request is still pending.
    if (!m_PendingRequests.empty()) {
        return;
    }
    // Only whether tokens exist: they are secrets.
    qCDebug(lcGamewindow) << "Start playing( V2:" << !Recaptcha2Token.isEmpty() << ", V3:" << !Recaptcha3Token.isEmpty()
                          << " )";
    const QJsonObject Request {
        { QStringLiteral("Type"), QStringLiteral("CreateAccountAndCharacter") },
        { QStringLiteral("ReCaptcha2Token"), Recaptcha2Token },
        { QStringLiteral("ReCaptcha3Token"), Recaptcha3Token },
        { QStringLiteral("EMail"), m_AccountEmail },
        { QStringLiteral("Password"), m_AccountPassword },
        { QStringLiteral("CharacterName"), m_CharacterName },
        { QStringLiteral("CharacterSex"), m_CharacterSexMale ? QStringLiteral("male") : QStringLiteral("female") },
        { QStringLiteral("SelectedWorld"), m_SelectedWorld },
        { QStringLiteral("ClientType"), QStringLiteral("Client") },
    };
    setAsyncStartPlayingInProgress(true);
    post(Request, [this](const TReply& Reply) {
        // Reset before the outcome is looked at, so each return below leaves the view free again.
        setAsyncStartPlayingInProgress(false);
        if (Reply.HttpStatus != 200) {
            showError(Reply.NetworkError);
            return;
        }
        if (Reply.Body.value(QStringLiteral("Success")).toBool()) {
            // Must come before cancel(), which clears the address and the password passed on here.
            Q_EMIT accountCreated(m_AccountEmail, m_AccountPassword);
            cancel();
            return;
        }
        // When the service asks for this captcha, the dialog stays open with its data, and the
        // next call can bring the token. Any other answer hides it again.
        setShowRecaptchaV2(Reply.Body.value(QStringLiteral("IsRecaptcha2Requested")).toBool());
        if (m_ShowRecaptchaV2) {
            Q_EMIT accountCreationDataChanged();
            return;
        }
        const qint64 ErrorCode = accountCreationErrorCode(Reply.Body);
        if (ErrorCode != 0) {
            showError(accountCreationErrorMessage(Reply.Body));
            // Code 2 leaves the dialog open with the entered data; each other error code closes it
            // and clears the address and passwords.
            if (ErrorCode != 2) {
                cancel();
            }
        }
    });
}

} // namespace zarno::gamewindow
