#include "config/RegisterConfigQmlTypes.h"

#include "config/TActionBarsQMLOptionsPage.h"
#include "config/TBattleSoundsQMLOptionsPage.h"
#include "config/TButtonBarQMLOptionsPage.h"
#include "config/TConsoleQMLOptionsPage.h"
#include "config/TControlsQMLOptionsPage.h"
#include "config/TEffectsQMLOptionsPage.h"
#include "config/TGameWindowQMLOptionsPage.h"
#include "config/TGameplayQMLOptionsPage.h"
#include "config/TGraphicsQMLOptionsPage.h"
#include "config/THotkeysQMLOptionsPage.h"
#include "config/THudQMLOptionsPage.h"
#include "config/TInterfaceQMLOptionsPage.h"
#include "config/TMiscQMLOptionsPage.h"
#include "config/TScreenshotsQMLOptionsPage.h"
#include "config/TSoundQMLOptionsPage.h"
#include "config/TUISoundsQMLOptionsPage.h"
#include "config/TZarnoHotkeyActionSettingQmlWrapper.h"

#include <QQmlEngine>

#include <type_traits>

namespace zarno::config {

namespace {

template <typename TType>
void registerUncreatableConfigType(const char* ModuleUri, int MajorVersion, int MinorVersion, const char* Name)
{
    qmlRegisterUncreatableType<TType>(ModuleUri, MajorVersion, MinorVersion, Name,
        QStringLiteral("%1 objects belong to the options dialog").arg(QLatin1String(Name)));
}

} // namespace

void registerConfigQmlTypes(const char* ModuleUri, int MajorVersion, int MinorVersion)
{
    const auto add = [&](auto* pTypeTag, const char* Name) {
        using TType = std::remove_pointer_t<decltype(pTypeTag)>;
        registerUncreatableConfigType<TType>(ModuleUri, MajorVersion, MinorVersion, Name);
    };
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
    add(static_cast<THotkeysQMLOptionsPage*>(nullptr), "HotkeysQMLOptionsPage");
    add(static_cast<TControlsQMLOptionsPage*>(nullptr), "ControlsQMLOptionsPage");
    add(static_cast<TScreenshotsQMLOptionsPage*>(nullptr), "ScreenshotsQMLOptionsPage");
    add(static_cast<TSoundQMLOptionsPage*>(nullptr), "SoundQMLOptionsPage");
    add(static_cast<TBattleSoundsQMLOptionsPage*>(nullptr), "BattleSoundsQMLOptionsPage");
    add(static_cast<TUISoundsQMLOptionsPage*>(nullptr), "UISoundsQMLOptionsPage");
    add(static_cast<TZarnoHotkeyActionSettingQmlWrapper*>(nullptr), "ZarnoHotkeyActionSettingQmlWrapper");
}

} // namespace zarno::config
