/*
 * Edits the Exiva options of the session and sends them off as one game action. The storage's
 * flags are mirrored in m_Flags, which the setters change and applyButtonClicked publishes; the
 * storage itself is not written here. The two whitelists are not mirrored: they are read from the
 * storage as text and come back as text when the player applies. Storage signals refresh the flags
 * and the view, and setGameSession moves those connections to the new session's storage.
 */
#include "gamewindow/rewards/TExivaOptionsDialogController.h"

#include "exivaoptions/TExivaOptionsStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "exivaoptions/TGameActionUpdateExivaOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "sessioninterface/IGameSession.h"
#include "shared/TZarnoEnumsQmlType.h"

#include <QStringList>
#include <QUrl>

#include <exception>
#include <set>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl ExivaOptionsDialogDocument(QStringLiteral("qrc:/qml/ExivaOptionsDialog.qml"));

// Names one per line; empty lines are dropped, blanks around a name stay part of it.
std::set<QString> exivaNamesFromText(const QString& Text)
{
    // The set drops duplicates and sorts: "Bob", an empty line, "Ann" and "Bob" again become Ann
    // and Bob.
    const QStringList Lines = Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::set<QString>(Lines.begin(), Lines.end());
}

// Joined by line breaks with one more at the end: an empty list reads as a single line break.
QString exivaTextFromNames(const std::set<QString>& Names)
{
    QStringList Lines;
    for (const QString& Name : Names)
        Lines.append(Name);
    // Ann and Bob read as two lines, each ending in a line break. The last break does no harm on
    // the way back, as exivaNamesFromText skips the empty part behind it.
    return Lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Runs a function for a slot and logs a std::exception instead of letting it pass into Qt's signal
// delivery, which does not support exceptions thrown by slots. Anything not derived from
// std::exception still gets through.
template <typename TFunction> void guardedExivaDialogCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Exiva options:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TExivaOptionsDialogController::TExivaOptionsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pNoticeDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pNoticeDialog->m_CloseOnButtonClick = true;
}

TExivaOptionsDialogController::~TExivaOptionsDialogController()
{
    m_StorageConnections.disconnectAll();
}

void TExivaOptionsDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Also closes the notice, so that neither window stays open over the change of session.
    closeDialog();
    // Must happen before the new connections are added, or signals of the old storage would go on
    // overwriting m_Flags.
    m_StorageConnections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession)
        m_pStorage = m_pGameSession->getExivaOptionsStorage();
    // The flag signals lead to handlers that copy the values first, while the whitelist signals
    // are passed straight on, as the whitelist getters read the storage anyway.
    if (const auto* pStorage = m_pStorage.get()) {
        using zarno::exivaoptions::TExivaOptionsStorage;
        m_StorageConnections.add(connect(pStorage, &TExivaOptionsStorage::allowEveryoneChanged, this,
            &TExivaOptionsDialogController::onAllowEveryoneChanged));
        m_StorageConnections.add(connect(pStorage, &TExivaOptionsStorage::allowedGroupsChanged, this,
            &TExivaOptionsDialogController::onAllowedGroupsChanged));
        m_StorageConnections.add(connect(pStorage, &TExivaOptionsStorage::characterWhitelistChanged, this,
            &TExivaOptionsDialogController::characterWhitelistChanged));
        m_StorageConnections.add(connect(pStorage, &TExivaOptionsStorage::guildWhitelistChanged, this,
            &TExivaOptionsDialogController::guildWhitelistChanged));
    }
    // The storage signals only tell of later changes, so the present values are fetched by hand
    // once. This also runs without a storage, so that the view hears of the loss.
    onAllowEveryoneChanged();
    onAllowedGroupsChanged();
    Q_EMIT characterWhitelistChanged();
    Q_EMIT guildWhitelistChanged();
}

void TExivaOptionsDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->type() == input::GAMEACTION_ShowExivaOptions)
        showDialog();
}

void TExivaOptionsDialogController::showDialog()
{
    guardedExivaDialogCall("showing the dialog", [this] {
        // The options only matter where players choose whether to fight; without a session they still open.
        if (m_pGameSession
            && m_pGameSession->getWorldType() != zarno::qmlcomponents::TZarnoEnumsQmlType::WorldTypeOptionalPvp) {
            // Any other world type gets this notice in place of the dialog.
            m_pNoticeDialog->showMessage(qtTrId("exivaoptions_only_optional_pvp_caption"),
                qtTrId("exivaoptions_only_optional_pvp_text"), okMessageDialogButtons());
            return;
        }
        try {
            // Without a QML engine no view is built, yet the base class still goes through its
            // showing.
            if (m_pQmlEngine)
                createDialogItem();
            TDialogControllerBase::showDialog();
        } catch (...) {
            // Removes a view that was created before the failure, so that no half-opened dialog
            // remains; the rethrow then lets the guard log the error.
            destroyDialogItem();
            throw;
        }
    });
}

void TExivaOptionsDialogController::closeDialog()
{
    // The notice is a dialog of its own, which the base class's closeDialog does not know about.
    m_pNoticeDialog->closeDialog();
    TDialogControllerBase::closeDialog();
}

void TExivaOptionsDialogController::closeButtonClicked()
{
    closeDialog();
}

void TExivaOptionsDialogController::applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString)
{
    guardedExivaDialogCall("applying the options", [&] {
        // Without a storage there are no options to update, so nothing is published.
        if (!m_pStorage)
            return;
        // Flags and both name sets travel together, so the action carries the complete options and
        // not just what changed. The dialog stays open afterwards.
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionUpdateExivaOptions>(
            m_Flags, exivaNamesFromText(CharacterWhitelistString), exivaNamesFromText(GuildWhitelistString)));
    });
}

void TExivaOptionsDialogController::onAllowEveryoneChanged()
{
    // Replaces a value the player has changed but not yet applied; without a storage the flag
    // falls back to false.
    m_Flags.AllowEveryone = m_pStorage ? m_pStorage->allowEveryone() : false;
    Q_EMIT allowEveryoneChanged();
}

void TExivaOptionsDialogController::onAllowedGroupsChanged()
{
    // All five group flags are copied together because the storage has one signal for them, which
    // does not say which flag changed.
    if (const auto* pStorage = m_pStorage.get()) {
        m_Flags.AllowGuild = pStorage->allowGuild();
        m_Flags.AllowParty = pStorage->allowParty();
        m_Flags.AllowVIPs = pStorage->allowVIPs();
        m_Flags.AllowCharacterWhitelist = pStorage->allowCharacterWhitelist();
        m_Flags.AllowGuildWhitelist = pStorage->allowGuildWhitelist();
    }
    Q_EMIT allowedGroupsChanged();
}

void TExivaOptionsDialogController::setAllowEveryone(bool Allow)
{
    // An unchanged value emits nothing, which keeps a two-way binding in the view from notifying
    // itself in circles.
    if (m_Flags.AllowEveryone == Allow)
        return;
    m_Flags.AllowEveryone = Allow;
    Q_EMIT allowEveryoneChanged();
}

// Shared by the five group setters, which pass the flag as a pointer to member. With AllowParty
// false, setAllowParty(true) stores the value and emits once, and a second identical call does
// nothing. The change stays in m_Flags until it is applied.
void TExivaOptionsDialogController::setAllowedGroupFlag(bool zarno::exivaoptions::TExivaOptionFlags::*pFlag, bool Allow)
{
    if (m_Flags.*pFlag == Allow)
        return;
    m_Flags.*pFlag = Allow;
    Q_EMIT allowedGroupsChanged();
}

void TExivaOptionsDialogController::setAllowGuild(bool Allow)
{
    setAllowedGroupFlag(&zarno::exivaoptions::TExivaOptionFlags::AllowGuild, Allow);
}

void TExivaOptionsDialogController::setAllowParty(bool Allow)
{
    setAllowedGroupFlag(&zarno::exivaoptions::TExivaOptionFlags::AllowParty, Allow);
}

void TExivaOptionsDialogController::setAllowVIPs(bool Allow)
{
    setAllowedGroupFlag(&zarno::exivaoptions::TExivaOptionFlags::AllowVIPs, Allow);
}

void TExivaOptionsDialogController::setAllowCharacterWhitelist(bool Allow)
{
    setAllowedGroupFlag(&zarno::exivaoptions::TExivaOptionFlags::AllowCharacterWhitelist, Allow);
}

void TExivaOptionsDialogController::setAllowGuildWhitelist(bool Allow)
{
    setAllowedGroupFlag(&zarno::exivaoptions::TExivaOptionFlags::AllowGuildWhitelist, Allow);
}

QString TExivaOptionsDialogController::characterWhitelist() const
{
    // Shows what the storage holds, not text being edited in the view. A storage with no names
    // gives a single line break, no storage an empty string.
    return m_pStorage ? exivaTextFromNames(m_pStorage->characterWhitelist()) : QString();
}

QString TExivaOptionsDialogController::guildWhitelist() const
{
    return m_pStorage ? exivaTextFromNames(m_pStorage->guildWhitelist()) : QString();
}

void TExivaOptionsDialogController::createDialogItem()
{
    createDialogItemFromDocument(ExivaOptionsDialogDocument);
}

} // namespace zarno::gamewindow
