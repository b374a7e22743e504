#pragma once

#include "actionhandlers/handlers/IHotkeyGameActionSource.h"
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"
#include "shared/TMilliseconds.h"

#include <QKeySequence>
#include <QObject>

#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::chat {
class TChatModeManager;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class TSpellInfoStorage;
}

namespace zarno::input {

class IGameAction;
class TKeyboardShortcutHandlerEventFilter;

// Makes the hotkeys of the current preset and chat mode publish their game actions. Holding a key repeats only
// actions that are safe to repeat, each no faster than its interval. It also switches between the presets.
class TKeyboardShortcutHandler : public QObject, public IHotkeyGameActionSource
{
    Q_OBJECT

public:
    TKeyboardShortcutHandler(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager,
        std::shared_ptr<::shared::IClockService> pClockService, zarno::game::TSpellInfoStorage* pSpellInfoStorage);
    ~TKeyboardShortcutHandler() override;

    TKeyboardShortcutHandlerEventFilter* keyboardEventFilter() const { return m_pEventFilter.get(); }

    // While suspended (a dialog holds the keyboard) only actions that bypass the suspension are published.
    void setSuspended(bool Suspended) { m_Suspended = Suspended; }
    bool isSuspended() const { return m_Suspended; }

    const std::map<QKeySequence, zarno::config::TZarnoHotkeyActionSetting>& bindings() const { return m_Bindings; }

    // Empty when the setting yields nothing. Action buttons share it, so a button and a key act alike.
    std::shared_ptr<IGameAction> gameActionFromHotkeyActionSetting(
        const zarno::config::TZarnoHotkeyActionSetting& Setting) const override;
    // True when the key event is consumed.
    bool onShortcutPressed(const QKeySequence& KeySequence, bool IsAutoRepeat);

    virtual void handleTryToSwitchHotkeySet(std::shared_ptr<IGameAction> pGameAction);
    virtual void handleNextHotkeyPreset(std::shared_ptr<IGameAction> pGameAction);
    virtual void handlePreviousHotkeyPreset(std::shared_ptr<IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onHotkeyOptionsChanged();

private:
    bool publishIfAllowed(const std::shared_ptr<IGameAction>& pGameAction);
    void cyclePreset(bool Forward);
    void announcePresetSwitch(const QString& HotkeySetName, bool ShowInStatusLine);

    std::unique_ptr<TKeyboardShortcutHandlerEventFilter> m_pEventFilter;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
    std::map<QKeySequence, zarno::config::TZarnoHotkeyActionSetting> m_Bindings;
    std::map<QKeySequence, ::shared::TMilliseconds> m_RepeatTimes;
    bool m_Suspended = false;
};

} // namespace zarno::input
