#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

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

// The outfit dialog. Its view and behaviour come with the dialog itself; QML reads its enumerations.
class TSelectOutfitDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogMode {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    Q_ENUM(EDialogMode)

    enum EOutfitGender {
        OutfitGenderMale = 0,
        OutfitGenderFemale = 1,
        OutfitGenderUnknown = 2,
    };
    Q_ENUM(EOutfitGender)

    TSelectOutfitDialogController(
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TSelectOutfitDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
