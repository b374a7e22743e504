#include "gamewindow/trade/TMainCharacterChangeDialogController.h"

#include "gamewindow/trade/TQmlPossibleMainChar.h"

#include <QUrl>

namespace zarno::gamewindow {

TMainCharacterChangeDialogController::TMainCharacterChangeDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
    // The signal names the offer by its alias; queued receivers and spies need it registered under that name.
    qRegisterMetaType<zarno::store::TOfferID>("zarno::store::TOfferID");
}

TMainCharacterChangeDialogController::~TMainCharacterChangeDialogController()
{
    // The view reads the candidates: it goes before them.
    destroyDialogItem();
    qDeleteAll(m_MainCharInfos);
    m_MainCharInfos.clear();
}

void TMainCharacterChangeDialogController::showDialog(zarno::store::TOfferID OfferIDForMainCharChange,
    std::vector<zarno::store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    closeDialog();
    m_OfferID = OfferIDForMainCharChange;
    m_PossibleMainCharInfo = std::move(PossibleMainCharInfo);
    for (const auto& Candidate : m_PossibleMainCharInfo) {
        m_MainCharInfos.append(new TQmlPossibleMainChar(
            Candidate.CharacterName, Candidate.WorldName, Candidate.Vocation, Candidate.Level));
    }
    showDialogWithView();
}

void TMainCharacterChangeDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    deleteMainCharInfos();
}

void TMainCharacterChangeDialogController::requestClose()
{
    closeDialog();
}

void TMainCharacterChangeDialogController::requestMainCharChange(QString ChosenCharacter)
{
    if (ChosenCharacter.isEmpty()) {
        return;
    }
    Q_EMIT mainCharChangeConfirmed(m_OfferID, ChosenCharacter);
    closeDialog();
}

void TMainCharacterChangeDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/MainCharacterChangeDialog.qml")));
}

void TMainCharacterChangeDialogController::deleteMainCharInfos()
{
    // The view is deleted later in this turn of the event loop and reads the candidates until then.
    for (QObject* pInfo : m_MainCharInfos) {
        pInfo->deleteLater();
    }
    m_MainCharInfos.clear();
}

} // namespace zarno::gamewindow
