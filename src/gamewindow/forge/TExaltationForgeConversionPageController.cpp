#include "gamewindow/forge/TExaltationForgeConversionPageController.h"

#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/forge/ExaltationForgeObjects.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

TExaltationForgeConversionPageController::TExaltationForgeConversionPageController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_ConfirmationDialog(pQmlEngine, pParentItem, nullptr)
{
    m_ConfirmationDialog.m_CloseOnButtonClick = true;
    connect(&m_ConfirmationDialog, &TMessageDialogController::acceptClicked, this,
        &TExaltationForgeConversionPageController::onConversionConfirmed);
    connect(&m_ConfirmationDialog, &TMessageDialogController::discardClicked, this,
        [this] { m_PendingConversion = EPendingConversion::None; });
}

TExaltationForgeConversionPageController::~TExaltationForgeConversionPageController() = default;

void TExaltationForgeConversionPageController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pExaltationStorage.reset();
    m_pProtocolMessageHandler.reset();
    if (m_pGameSession) {
        m_pExaltationStorage = m_pGameSession->getExaltationStorage();
        m_pProtocolMessageHandler = m_pGameSession->getExaltationProtocolMessageHandler();
        if (m_pExaltationStorage) {
            m_Connections.add(connect(m_pExaltationStorage.get(),
                &zarno::exaltation::TExaltationStorage::currentDustLimitChanged, this,
                &TExaltationForgeConversionPageController::increaseDustLimitValueChanged));
        }
    }
}

int TExaltationForgeConversionPageController::convertDustToSliversCost() const
{
    return m_pExaltationStorage
        ? int(m_pExaltationStorage->dustPerSliver()) * int(m_pExaltationStorage->sliversPerDustConversion())
        : 0;
}

int TExaltationForgeConversionPageController::convertDustToSliversResult() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->sliversPerDustConversion() : 0;
}

int TExaltationForgeConversionPageController::convertSliversToCoresCost() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->sliversPerCore() : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitCost() const
{
    if (!m_pExaltationStorage) {
        return 0;
    }
    return std::max(
        0, int(m_pExaltationStorage->currentDustLimit()) - int(m_pExaltationStorage->dustLimitIncreaseOffset()));
}

int TExaltationForgeConversionPageController::increaseDustLimitResult() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->currentDustLimit() + 1 : 0;
}

bool TExaltationForgeConversionPageController::maxDustLimitReached() const
{
    return !m_pExaltationStorage || m_pExaltationStorage->currentDustLimit() >= m_pExaltationStorage->maximumDustLimit();
}

void TExaltationForgeConversionPageController::convertDust()
{
    askConversion(EPendingConversion::Dust, convertDustToSliversCost(), 0,
        qtTrId("exaltation_forge_conversion_convert_dust_confirmation_text")
            .arg(convertDustToSliversCost())
            .arg(convertDustToSliversResult()));
}

void TExaltationForgeConversionPageController::convertSlivers()
{
    askConversion(EPendingConversion::Slivers, 0, convertSliversToCoresCost(),
        qtTrId("exaltation_forge_conversion_convert_slivers_confirmation_text").arg(convertSliversToCoresCost()));
}

void TExaltationForgeConversionPageController::increaseDustLimit()
{
    if (maxDustLimitReached()) {
        return;
    }
    askConversion(EPendingConversion::DustLimit, increaseDustLimitCost(), 0,
        qtTrId("exaltation_forge_conversion_increase_dust_limit_confirmation_text")
            .arg(increaseDustLimitCost())
            .arg(increaseDustLimitResult() - 1)
            .arg(increaseDustLimitResult()));
}

void TExaltationForgeConversionPageController::askConversion(
    EPendingConversion Conversion, int Dust, int Slivers, const QString& Question)
{
    m_PendingConversion = EPendingConversion::None;
    if (!m_pProtocolMessageHandler) {
        return;
    }
    forge::TForgeStepCosts Costs;
    Costs.goldNeeded = false;
    Costs.dust = Dust;
    Costs.slivers = Slivers;
    const QString Caption = qtTrId("exaltation_forge_conversion_confirmation_caption");
    if (!forge::canPayForgeStep(m_pGameSession.get(), Costs)) {
        forge::showForgeQuestion(m_ConfirmationDialog, Caption, qtTrId("exaltation_forge_not_enough_resources_text"),
            cancelMessageDialogButtons());
        return;
    }
    m_PendingConversion = Conversion;
    forge::showForgeQuestion(m_ConfirmationDialog, Caption, Question, yesNoMessageDialogButtons());
}

void TExaltationForgeConversionPageController::onConversionConfirmed()
{
    const EPendingConversion Conversion = std::exchange(m_PendingConversion, EPendingConversion::None);
    if (!m_pProtocolMessageHandler) {
        return;
    }
    switch (Conversion) {
    case EPendingConversion::Dust:
        m_pProtocolMessageHandler->requestDustConversion();
        break;
    case EPendingConversion::Slivers:
        m_pProtocolMessageHandler->requestSliverConversion();
        break;
    case EPendingConversion::DustLimit:
        m_pProtocolMessageHandler->requestDustLimitIncrease();
        break;
    case EPendingConversion::None:
        break;
    }
}

} // namespace zarno::gamewindow
