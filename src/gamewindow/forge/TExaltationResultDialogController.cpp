/*
 * Holds one forge result and feeds it to a QML view that reads it through properties. showDialog
 * stores the result and opens the view, requestClose closes it and drops the result, and
 * setGameSession supplies the session from which the costs are looked up. The costs are computed
 * on each read from the session's exaltation storage, while the other result values come straight
 * from the stored copy.
 */
#include "gamewindow/forge/TExaltationResultDialogController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/forge/ExaltationForgeObjects.h"
#include "sessioninterface/IGameSession.h"

#include <QUrl>

#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

TExaltationResultDialogController::TExaltationResultDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TExaltationResultDialogController::~TExaltationResultDialogController() = default;

void TExaltationResultDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

bool TExaltationResultDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(zarno::config::EClientOption::antialiasingMode) == 1;
}

uchar TExaltationResultDialogController::dustCost() const
{
    const auto pForge = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    return pForge ? pForge->fusionDustCost() : 255;
}

qulonglong TExaltationResultDialogController::goldCost() const
{
    const auto pForge = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    const quint8 Classification = forge::upgradeClassificationOf(m_pGameSession.get(), m_ResultInfo.inputObjectTypeId);
    if (!pForge || Classification == 0) {
        return 0;
    }
    try {
        return pForge->fusionGoldCost(Classification, m_ResultInfo.inputObjectUpgradeTier);
    } catch (const std::out_of_range&) {
        // The storage throws when it has no price for this classification and tier; the exception
        // ends here, so a property read by QML yields 0 instead.
        return 0;
    }
}

void TExaltationResultDialogController::requestClose()
{
    TDialogControllerBase::closeDialog();
    m_ResultInfo = zarno::exaltation::TExaltationResultInfo();
}

void TExaltationResultDialogController::showDialog(zarno::exaltation::TExaltationResultInfo ResultInfo)
{
    // The order matters: the properties have no change signals, so the result must be in place
    // before the new view reads them.
    TDialogControllerBase::closeDialog();
    m_ResultInfo = ResultInfo;
    showDialogWithView();
}

void TExaltationResultDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ExaltationResultDialog.qml")));
}

} // namespace zarno::gamewindow
