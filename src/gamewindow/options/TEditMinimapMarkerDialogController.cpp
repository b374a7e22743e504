/*
 * Runs the dialog for the text and symbol of one minimap marker. A create or edit action supplies
 * the coordinate, which is held while the dialog is open, and OK combines it with the entered
 * values and writes the marker to the storage. Failures while opening or storing are logged and
 * not passed on to the caller.
 */
#include "gamewindow/options/TEditMinimapMarkerDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"

#include <QDateTime>
#include <QQuickItem>
#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
{
}

TEditMinimapMarkerDialogController::~TEditMinimapMarkerDialogController() = default;

void TEditMinimapMarkerDialogController::showDialogWithTextAndSymbol(const QString& Text, int SymbolID)
{
    // Without a QML engine no view can be built, so the call does nothing.
    if (m_pQmlEngine == nullptr) {
        return;
    }
    // The item has to exist before its properties are written, and they are written before it is
    // shown.
    createDialogItem();
    m_pDialogItem->setProperty("text", Text);
    m_pDialogItem->setProperty("symbolID", SymbolID);
    showDialog();
}

void TEditMinimapMarkerDialogController::onCancelClicked()
{
    closeDialog();
}

void TEditMinimapMarkerDialogController::onOkClicked(QString Text, int SymbolID)
{
    try {
        // Closing comes first, so the dialog is gone even when there is no storage or storing
        // throws.
        closeDialog();
        if (!m_pMinimapMarkerStorage) {
            return;
        }
        zarno::minimap::TMinimapMarker Marker;
        Marker.coordinate = m_Coordinate;
        // Only the low 8 bits are kept: 255 stays 255, but 256 would become 0.
        Marker.symbolId = static_cast<uint8_t>(SymbolID);
        Marker.text = std::move(Text);
        Marker.lastModifiedTimestamp = QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime);
        m_pMinimapMarkerStorage->setMarker(Marker);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The minimap marker could not be stored:" << Error.what();
    }
}

void TEditMinimapMarkerDialogController::onControllerFinished()
{
    destroyDialogItem();
}

void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    try {
        using zarno::input::TGameActionShowDialogCreateMinimapMarker;
        using zarno::input::TGameActionShowDialogEditMinimapMarker;
        // A null action fails both casts and is ignored. The type number is checked as well as the
        // class.
        if (const auto pCreate = std::dynamic_pointer_cast<TGameActionShowDialogCreateMinimapMarker>(pGameAction);
            pCreate && pCreate->type() == TGameActionShowDialogCreateMinimapMarker::Type) {
            // Set before the dialog opens, because the view returns only text and symbol and
            // onOkClicked() takes the field from here.
            m_Coordinate = pCreate->coordinate();
            showDialogWithTextAndSymbol(QString(), 0);
        } else if (const auto pEdit = std::dynamic_pointer_cast<TGameActionShowDialogEditMinimapMarker>(pGameAction);
                   pEdit && pEdit->type() == TGameActionShowDialogEditMinimapMarker::Type) {
            m_Coordinate = pEdit->coordinate();
            showDialogWithTextAndSymbol(pEdit->text(), pEdit->symbolId());
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The minimap marker dialog could not open:" << Error.what();
        // Closes whatever was opened before the failure.
        closeDialog();
    }
}

void TEditMinimapMarkerDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/EditMinimapMarkerDialog.qml")));
}

} // namespace zarno::gamewindow
