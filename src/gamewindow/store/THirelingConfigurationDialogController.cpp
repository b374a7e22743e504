/*
 * Carries an offer id through the dialog: showDialog stores it, and requestHireling emits it
 * together with the chosen name and sex. Nothing is bought here; the receiver of the signal acts
 * on the answer. Cancelling through requestClose emits nothing.
 */
#include "gamewindow/store/THirelingConfigurationDialogController.h"

#include "gamewindow/GamewindowLogging.h"

#include <QUrl>

#include <exception>

namespace zarno::gamewindow {

THirelingConfigurationDialogController::THirelingConfigurationDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

THirelingConfigurationDialogController::~THirelingConfigurationDialogController() = default;

void THirelingConfigurationDialogController::showDialog(zarno::store::TOfferID OfferIDForHireling)
{
    try {
        closeDialog();
        // Set before the view appears, because the answer is emitted with whatever id is stored at
        // that time.
        m_OfferIDForHireling = OfferIDForHireling;
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The hireling dialog could not be shown:" << Error.what();
    }
}

void THirelingConfigurationDialogController::requestClose()
{
    closeDialog();
}

void THirelingConfigurationDialogController::requestHireling(const QString& HirelingName, int Sex)
{
    if (HirelingName.isEmpty()) {
        return;
    }
    // Directly connected slots run inside the emit, so their exceptions end up here, and the
    // dialog still closes afterwards.
    try {
        Q_EMIT hirelingConfigurationDone(
            m_OfferIDForHireling, HirelingName, static_cast<zarno::creatures::ECreatureSex>(Sex));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The hireling's name and sex could not be handed on:" << Error.what();
    }
    closeDialog();
}

void THirelingConfigurationDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/HirelingConfigurationDialog.qml")));
}

} // namespace zarno::gamewindow
