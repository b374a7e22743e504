#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class IDialogTabPage;
class TGemAtelierPageController;
class TMessageDialogController;
class TSkillWheelPageController;

// The skill-wheel dialog: the wheel tab and the gem atelier tab, the OK, Apply, Reset, copy and store buttons, the
// notice that no wheel is available yet with its offer of a preview, and the close question about unsaved changes.
// For a second after the player applied a wheel the server's answer does not reopen a dialog the player closed.
class TSkillWheelDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* wheelPageController READ wheelPageController CONSTANT)
    Q_PROPERTY(QObject* gemAtelierPageController READ gemAtelierPageController CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        Wheel = 1,
        GemAtelier = 2,
    };
    Q_ENUM(EDialogTab)

    // What an answer of the dialog's own message box means.
    enum EPendingAction { NoPendingAction = 0, PreviewOffer = 1, NoWheelNotice = 2 };

    static constexpr int SkipNextOpenMilliseconds = 1000;

    TSkillWheelDialogController(QString PlannerUrl, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TSkillWheelDialogController() override;

    // Closes the dialog (its content belongs to the old session) and hands the new one, or null, to both pages.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    EDialogTab dialogTab() const { return m_DialogTab; }
    QObject* wheelPageController() const;
    QObject* gemAtelierPageController() const;
    bool isPremium() const;

    TSkillWheelPageController& wheelPage() const { return *m_pWheelPage; }
    TGemAtelierPageController& gemAtelierPage() const { return *m_pGemAtelierPage; }
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    const QTimer& skipTimer() const { return m_SkipTimer; }
    bool skipNextOpen() const { return m_SkipNextOpen; }

public Q_SLOTS:
    void requestClose();
    void requestTabSwitch(zarno::gamewindow::TSkillWheelDialogController::EDialogTab NewTab);
    void onOkClicked();
    void onApplyClicked();
    void onResetClicked();
    void getPremiumClicked();
    void requestCopyExportCodeToClipboarClicked();
    void showDialog() override;
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void requestSkillWheelPreview();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void premiumStatusChanged();

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onMessageDialogAcceptClicked();
    void onMessageDialogDiscardClicked();
    void onRequestShowGemAtelier(std::optional<int> GemId);

private:
    void dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    IDialogTabPage* pageOf(EDialogTab Tab) const;
    void switchTab(EDialogTab Tab);
    void openAtTab(EDialogTab Tab);
    void closeOwnedQuestions();
    void stopSkippingNextOpen();
    void showNoWheelNotice(bool OfferPreview);

    QString m_PlannerUrl;
    std::unique_ptr<TSkillWheelPageController> m_pWheelPage;
    std::unique_ptr<TGemAtelierPageController> m_pGemAtelierPage;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    int m_PendingAction = NoPendingAction;
    EDialogTab m_DialogTab = NoTabInitialState;
    QTimer m_SkipTimer;
    bool m_SkipNextOpen = false;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
