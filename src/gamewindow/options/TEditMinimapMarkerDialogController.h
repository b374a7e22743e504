#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QString>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::minimap {
class TMinimapMarkerStorage;
}

namespace zarno::gamewindow {

// Asks for the symbol and text of a minimap marker, opened by the create and edit actions of the map views, and
// writes the result straight into the marker storage: creating and editing are one operation there, as a marker
// replaces any other on its field. Closed by the client on disconnection.
class TEditMinimapMarkerDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TEditMinimapMarkerDialogController(std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TEditMinimapMarkerDialogController() override;

    // Builds the view when needed, writes its "text" and "symbolID" and shows it; an open view is reused.
    virtual void showDialogWithTextAndSymbol(const QString& Text, int SymbolID);

    const zarno::worldmap::TWorldMapCoordinate& markerCoordinate() const { return m_Coordinate; }

public Q_SLOTS:
    void onCancelClicked();
    // Closes the dialog, then stores the marker on the held field with the time stamp 0.
    void onOkClicked(QString Text, int SymbolID);
    // Tears the view down without telling anyone.
    virtual void onControllerFinished();
    // Opens the dialog for the create (86) and edit (87) actions; other actions are not its business.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace zarno::gamewindow
