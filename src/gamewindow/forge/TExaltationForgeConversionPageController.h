#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::exaltation {
class TExaltationProtocolMessageHandler;
class TExaltationStorage;
} // namespace zarno::exaltation
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The Conversion tab of the exaltation forge: dust into slivers, slivers into an exalted core and dust into a
// higher dust limit, one step each as the base data defines it, asked of the server directly. The view offers a step
// only when the player can pay it.
class TExaltationForgeConversionPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(int convertDustToSliversCost READ convertDustToSliversCost CONSTANT)
    Q_PROPERTY(int convertDustToSliversResult READ convertDustToSliversResult CONSTANT)
    Q_PROPERTY(int convertSliversToCoresCost READ convertSliversToCoresCost CONSTANT)
    Q_PROPERTY(int convertSliversToCoresResult READ convertSliversToCoresResult CONSTANT)
    Q_PROPERTY(int increaseDustLimitCost READ increaseDustLimitCost NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(int increaseDustLimitResult READ increaseDustLimitResult NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(bool maxDustLimitReached READ maxDustLimitReached NOTIFY increaseDustLimitValueChanged)

public:
    TExaltationForgeConversionPageController();
    ~TExaltationForgeConversionPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    int convertDustToSliversCost() const;
    int convertDustToSliversResult() const;
    int convertSliversToCoresCost() const;
    int convertSliversToCoresResult() const { return 1; }
    // Never below 0, also when the server's offset exceeds the limit.
    int increaseDustLimitCost() const;
    int increaseDustLimitResult() const;
    bool maxDustLimitReached() const;

    Q_INVOKABLE void convertDust();
    Q_INVOKABLE void convertSlivers();
    Q_INVOKABLE void increaseDustLimit();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void increaseDustLimitValueChanged();

public Q_SLOTS:
    void showDialogTab() override { }
    void hideDialogTab() override { }

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> m_pExaltationStorage;
    std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler> m_pProtocolMessageHandler;
};

} // namespace zarno::gamewindow
