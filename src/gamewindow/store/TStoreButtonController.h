#pragma once

#include "protocol/types/TStoreOpenParameters.h"
#include "shared/THighlightTimer.h"

#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The button bar's store button. It keeps the deeplink and the "new" and "sale" marks the server sends, glows for
// ten minutes when there is something to see, and a click opens the store where the deeplink points.
class TStoreButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)
    Q_PROPERTY(bool newFlag READ newFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ saleFlag NOTIFY changed)

public:
    static constexpr int HighlightMilliseconds = 600000;

    TStoreButtonController();
    ~TStoreButtonController() override;

    bool isHighlighted() const { return m_HighlightTimer.isHighlighted(); }
    bool newFlag() const { return m_NewFlag; }
    bool saleFlag() const { return m_SaleFlag; }
    const zarno::store::TStoreOpenParameters& deeplink() const { return m_Deeplink; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void changed();

public Q_SLOTS:
    void onOpenStoreButtonClicked();
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void onStoreDeeplinkChanged(zarno::store::TStoreOpenParameters StoreDeeplink);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void onHighlightStoreButtonEnds(bool Protected);
    void onRequestOpenStoreDialog();

private:
    // A protected glow (a sale or new offers) outlives a deeplink that returns to the main page.
    void startHighlight(bool Protected);
    void stopHighlight();

    ::shared::THighlightTimer m_HighlightTimer { HighlightMilliseconds };
    bool m_HighlightProtected = false;
    zarno::store::TStoreOpenParameters m_Deeplink;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    bool m_NewFlag = false;
    bool m_SaleFlag = false;
};

} // namespace zarno::gamewindow
