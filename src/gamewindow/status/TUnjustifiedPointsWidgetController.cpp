/*
 * Turns the kill statistics and the player's mark into values that QML can bind to. The getters
 * hold no copies: they read the storage or the player's creature at each call and fall back to 0
 * or an empty string when the source is absent. displayDataChanged is the shared notifier of all
 * ten properties, so one change in either source makes QML read them all again. The creature may
 * appear later than the session, and connectToGameSession handles both orders.
 */
#include "gamewindow/status/TUnjustifiedPointsWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "sessioninterface/IGameSession.h"
#include "shared/net/ImageUrls.h"

#include <QQuickItem>

namespace zarno::gamewindow {

namespace {

const QUrl UnjustifiedPointsDocument(QStringLiteral("qrc:/qml/unjustifiedpointswidget.qml"));
const QString PlayerKillerFlagsProvider = QStringLiteral("creaturestateflags-playerkiller");
// These marks are compared with the creature's flag and also pick the picture in the image strip,
// so the numbers must fit both.
constexpr quint8 RedSkullMark = 4;
constexpr quint8 BlackSkullMark = 5;

} // namespace

TUnjustifiedPointsWidgetController::TUnjustifiedPointsWidgetController(
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(UnjustifiedPointsDocument, pGameWindowQuickItem, pQmlEngine)
{
    // Gives the QML document its way to the properties and slots of this controller.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TUnjustifiedPointsWidgetController::~TUnjustifiedPointsWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TUnjustifiedPointsWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old session's signals are cut before its pointers are released, so the old storage,
    // creature and options can no longer trigger this widget.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pUnjustifiedPointsStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_pUnjustifiedPointsStorage = m_pGameSession->getUnjustifiedPointsStorage();
    if (m_pUnjustifiedPointsStorage) {
        // Signal connected to signal: a change in the storage is passed straight on as
        // displayDataChanged, with no slot between.
        m_GameSessionConnections.add(connect(m_pUnjustifiedPointsStorage.get(),
            &zarno::creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged, this,
            &TUnjustifiedPointsWidgetController::displayDataChanged));
    }
    // The session holds the creature weakly. If it exists, its mark can be watched at once; if
    // not, the session's signal tells when to do so.
    if (!m_pGameSession->getPlayerCreature().expired()) {
        connectPlayerKillerModeChangedToDisplayDataChanged();
    } else {
        m_GameSessionConnections.add(
            connect(m_pGameSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                &TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage));
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::unjustifiedPointsWidgetOptionsChanged,
                this, &TUnjustifiedPointsWidgetController::onWidgetOptionsChanged));
    }
    // Applies the stored state once, since the signal covers later changes only; with no options
    // record it does nothing.
    onWidgetOptionsChanged();
    // A new session can change all values without a signal from storage or creature, so QML is
    // told here to read them again.
    Q_EMIT displayDataChanged();
}

float TUnjustifiedPointsWidgetController::progressDay() const
{
    // The storage counts in hundredths and the property is a fraction: 75 becomes 0.75.
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getDayProgress() * 0.01F : 0.0F;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullDay() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getDayKillsToNextSkull() : 0;
}

float TUnjustifiedPointsWidgetController::progressWeek() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getWeekProgress() * 0.01F : 0.0F;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullWeek() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getWeekKillsToNextSkull() : 0;
}

float TUnjustifiedPointsWidgetController::progressMonth() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getMonthProgress() * 0.01F : 0.0F;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullMonth() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getMonthKillsToNextSkull() : 0;
}

uint TUnjustifiedPointsWidgetController::skullDuration() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getSkullDuration() : 0;
}

uint TUnjustifiedPointsWidgetController::openPvpSituationCount() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getOpenPvpSituations() : 0;
}

QString TUnjustifiedPointsWidgetController::currentSkullSource() const
{
    quint8 Mark = 0;
    // The order matters: playerKillerMark fills Mark before the comparisons read it. Mark 3 gives
    // an empty string, mark 4 the strip's picture 4.
    if (!playerKillerMark(Mark) || (Mark != RedSkullMark && Mark != BlackSkullMark)) {
        return QString();
    }
    return zarno::shared::imageStripUrl(PlayerKillerFlagsProvider, Mark);
}

QString TUnjustifiedPointsWidgetController::nextSkullSource() const
{
    quint8 Mark = 0;
    if (!playerKillerMark(Mark)) {
        return QString();
    }
    // Without a skull the next one is red; with red or black it is black. So mark 0 gives picture
    // 4, while 4 and 5 both give picture 5. An empty result means that there is no player
    // creature.
    const bool HasSkull = Mark == RedSkullMark || Mark == BlackSkullMark;
    return zarno::shared::imageStripUrl(PlayerKillerFlagsProvider, HasSkull ? BlackSkullMark : RedSkullMark);
}

void TUnjustifiedPointsWidgetController::saveWidgetOptions()
{
    try {
        if (!m_pSidebarOptions) {
            return;
        }
        // The widget's height is fixed: only the maximized state counts.
        zarno::config::TSidebarWidgetOptions Options = m_pSidebarOptions->getUnjustifiedPointsWidgetOptions();
        // The record is read, changed in these two fields and written back, so whatever else it
        // holds is kept.
        Options.contentHeight = 0;
        Options.contentMaximized = isMaximized();
        m_pSidebarOptions->setUnjustifiedPointsWidgetOptions(Options);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Unjustified points widget: saving its options failed:" << Error.what();
    }
}

void TUnjustifiedPointsWidgetController::onWidgetOptionsChanged()
{
    try {
        if (m_pSidebarOptions) {
            // The stored height is ignored here, matching the 0 that saving writes.
            setMaximized(m_pSidebarOptions->getUnjustifiedPointsWidgetOptions().contentMaximized);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Unjustified points widget: applying its options failed:" << Error.what();
    }
}

void TUnjustifiedPointsWidgetController::connectPlayerKillerModeChangedToDisplayDataChanged()
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (pPlayer) {
        // The locked pointer is released on return, so the connection does not keep the creature
        // alive; Qt drops the connection when the creature is destroyed.
        m_GameSessionConnections.add(connect(pPlayer.get(), &zarno::creatures::TCreature::playerKillerMarkChanged, this,
            &TUnjustifiedPointsWidgetController::displayDataChanged));
    }
}

void TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage()
{
    connectPlayerKillerModeChangedToDisplayDataChanged();
    // Until now both skull sources were empty for lack of a creature, so QML has to read them
    // again.
    Q_EMIT displayDataChanged();
}

// The return value tells "no player" apart from a real mark of 0. On false, Mark is left
// untouched, which is why callers initialise it.
bool TUnjustifiedPointsWidgetController::playerKillerMark(quint8& Mark) const
{
    // Locking keeps the creature alive while its flag is read.
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (!pPlayer) {
        return false;
    }
    Mark = pPlayer->getPlayerKillerFlag();
    return true;
}

} // namespace zarno::gamewindow
