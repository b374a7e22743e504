/*
 * Announces the options page classes and one hotkey wrapper to QML under their class names without
 * the leading T, all as types that QML can name but not create. One list of calls goes through a
 * small lambda into a template, which keeps the module, version and refusal text uniform.
 * Registration has to run before a document that uses these names is loaded.
 */
#include "config/RegisterConfigQmlTypes.h"

#include "config/pages/TActionBarsQMLOptionsPage.h"
#include "config/pages/TBattleSoundsQMLOptionsPage.h"
#include "config/pages/TButtonBarQMLOptionsPage.h"
#include "config/pages/TConsoleQMLOptionsPage.h"
#include "config/pages/TControlsQMLOptionsPage.h"
#include "config/pages/TEffectsQMLOptionsPage.h"
#include "config/pages/TGameWindowQMLOptionsPage.h"
#include "config/pages/TGameplayQMLOptionsPage.h"
#include "config/pages/TGraphicsQMLOptionsPage.h"
#include "config/pages/THudQMLOptionsPage.h"
#include "config/pages/TInterfaceQMLOptionsPage.h"
#include "config/pages/TMiscQMLOptionsPage.h"
#include "config/pages/TScreenshotsQMLOptionsPage.h"
#include "config/pages/TUISoundsQMLOptionsPage.h"
#include "config/hotkeys/TZarnoHotkeyActionSettingQmlWrapper.h"

#include <QQmlEngine>

#include <type_traits>

namespace zarno::config {

namespace {

template <typename TType>
void registerUncreatableConfigType(const char* ModuleUri, int MajorVersion, int MinorVersion, const char* Name)
{
    // The last argument is the error the engine reports when a document tries to create such an
    // object; for HudQMLOptionsPage it begins with "HudQMLOptionsPage objects".
    qmlRegisterUncreatableType<TType>(ModuleUri, MajorVersion, MinorVersion, Name,
        QStringLiteral("%1 objects belong to the options dialog").arg(QLatin1String(Name)));
}

} // namespace

void registerConfigQmlTypes(const char* ModuleUri, int MajorVersion, int MinorVersion)
{
    // The pointer argument carries nothing but a type: auto deduces it, remove_pointer_t strips
    // the star, and the null value is not dereferenced.
    const auto add = [&](auto* pTypeTag, const char* Name) {
        using TType = std::remove_pointer_t<decltype(pTypeTag)>;
        registerUncreatableConfigType<TType>(ModuleUri, MajorVersion, MinorVersion, Name);
    };
    // A new options page needs its own line here. The compiler does not check the text against the
    // class, so a wrong name shows up only when a QML document uses it.
    add(static_cast<TOptionPageQMLWrapperBase*>(nullptr), "OptionPageQMLWrapperBase");
    add(static_cast<TActionBarsQMLOptionsPage*>(nullptr), "ActionBarsQMLOptionsPage");
    add(static_cast<TButtonBarQMLOptionsPage*>(nullptr), "ButtonBarQMLOptionsPage");
    add(static_cast<TConsoleQMLOptionsPage*>(nullptr), "ConsoleQMLOptionsPage");
    add(static_cast<TInterfaceQMLOptionsPage*>(nullptr), "InterfaceQMLOptionsPage");
    add(static_cast<TGameWindowQMLOptionsPage*>(nullptr), "GameWindowQMLOptionsPage");
    add(static_cast<THudQMLOptionsPage*>(nullptr), "HudQMLOptionsPage");
    add(static_cast<TMiscQMLOptionsPage*>(nullptr), "MiscQMLOptionsPage");
    add(static_cast<TGameplayQMLOptionsPage*>(nullptr), "GameplayQMLOptionsPage");
    add(static_cast<TGraphicsQMLOptionsPage*>(nullptr), "GraphicsQMLOptionsPage");
    add(static_cast<TEffectsQMLOptionsPage*>(nullptr), "EffectsQMLOptionsPage");
    add(static_cast<TControlsQMLOptionsPage*>(nullptr), "ControlsQMLOptionsPage");
    add(static_cast<TScreenshotsQMLOptionsPage*>(nullptr), "ScreenshotsQMLOptionsPage");
    add(static_cast<TBattleSoundsQMLOptionsPage*>(nullptr), "BattleSoundsQMLOptionsPage");
    add(static_cast<TUISoundsQMLOptionsPage*>(nullptr), "UISoundsQMLOptionsPage");
    add(static_cast<TZarnoHotkeyActionSettingQmlWrapper*>(nullptr), "ZarnoHotkeyActionSettingQmlWrapper");
}

} // namespace zarno::config
