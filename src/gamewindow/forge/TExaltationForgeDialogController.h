#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class IDialogTabPage;
class TExaltationForgeConversionPageController;
class TExaltationForgeFusionPageController;
class TExaltationForgeHistoryPageController;
class TExaltationForgeTransferPageController;
class TExaltationResultDialogController;
class TMessageDialogController;

// The exaltation forge: the tabs Fusion, Transfer, Conversion and History, the balances and a close button, the
// result dialog and the forge's information texts. Opened for use when the server sends the forge data, or
// read-only from the button bar, where the pages show everything but offer no action.
class TExaltationForgeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* fusionController READ fusionController CONSTANT)
    Q_PROPERTY(QObject* transferController READ transferController CONSTANT)
    Q_PROPERTY(QObject* conversionController READ conversionController CONSTANT)
    Q_PROPERTY(QObject* historyController READ historyController CONSTANT)
    Q_PROPERTY(bool readOnlyMode READ readOnlyMode NOTIFY dialogTabChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        Fusion = 1,
        Transfer = 2,
        Conversion = 3,
        History = 4,
    };
    Q_ENUM(EDialogTab)

    TExaltationForgeDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TExaltationForgeDialogController() override;

    // Closes the dialog, then hands the primary session (or null) to the pages and the result dialog.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    EDialogTab dialogTab() const { return m_DialogTab; }
    QObject* fusionController() const;
    QObject* transferController() const;
    QObject* conversionController() const;
    QObject* historyController() const;
    bool readOnlyMode() const { return m_ReadOnlyMode; }
    bool smoothTextureFiltering() const;

    TExaltationForgeFusionPageController& fusionPage() const { return *m_pFusionPage; }
    TExaltationForgeTransferPageController& transferPage() const { return *m_pTransferPage; }
    TExaltationForgeConversionPageController& conversionPage() const { return *m_pConversionPage; }
    TExaltationForgeHistoryPageController& historyPage() const { return *m_pHistoryPage; }
    TExaltationResultDialogController& resultDialog() const { return *m_pResultDialog; }
    TMessageDialogController& informationDialog() const { return *m_pInformationDialog; }

    using TDialogControllerBase::showDialog;

public Q_SLOTS:
    // Closes the dialog, then tells the session that it was closed (which forgets the dialog's data).
    void requestClose();
    void requestTabSwitch(zarno::gamewindow::TExaltationForgeDialogController::EDialogTab NewTab);
    // Read-only: asks for the five balances first and opens on History; for use it opens on Fusion.
    void showDialog(bool ReadOnly);
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void prepareOpenDialog();

protected:
    void createDialogItem() override;

private:
    IDialogTabPage* pageOf(EDialogTab Tab) const;
    void switchTab(EDialogTab Tab);
    void dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    EDialogTab m_DialogTab = NoTabInitialState;
    std::unique_ptr<TExaltationForgeFusionPageController> m_pFusionPage;
    std::unique_ptr<TExaltationForgeTransferPageController> m_pTransferPage;
    std::unique_ptr<TExaltationForgeConversionPageController> m_pConversionPage;
    std::unique_ptr<TExaltationForgeHistoryPageController> m_pHistoryPage;
    bool m_ReadOnlyMode = true;
    std::unique_ptr<TExaltationResultDialogController> m_pResultDialog;
    std::unique_ptr<TMessageDialogController> m_pInformationDialog;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
