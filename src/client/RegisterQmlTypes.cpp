/*
 * Fills Qt's type tables with everything documents can import from one QML module: components
 * written in QML, native classes and singletons. Small templates wrap Qt's registration calls, so
 * that URI and version are the same throughout, and registerQmlTypes runs through the whole list.
 * Nothing is instantiated here; the singleton factories are merely stored and run later, when an
 * engine first needs the object. What a factory reads, such as the active renderer, must therefore
 * be settled before that first use, not before the registration.
 */
#include "client/RegisterQmlTypes.h"

#include "config/QtRenderer.h"
#include "config/RegisterConfigQmlTypes.h"
#include "gamewindow/characterinfo/TAchievementInfoController.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/options/TActionButtonController.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"
#include "gamewindow/options/TSoundQMLOptionsPage.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TButtonBarController.h"
#include "gamewindow/analysers/TCreatureTrackerWidgetController.h"
#include "gamewindow/bestiary/TMonsterDialogController.h"
#include "gamewindow/characterinfo/TTitlesSortProxyModel.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/forge/TExaltationForgeDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/outfits/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"
#include "bossbestiary/TOutfitQmlModel.h"
#include "gamewindow/outfits/TOutfitsMountsSummonSkinsModel.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/skillwheel/TSkillWheelPresetManagmentDialogController.h"
#include "gamewindow/social/TFriendsBadgesPageController.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "gamewindow/trade/TQmlChildTransaction.h"
#include "gamewindow/window/TStatusBarController.h"
#include "gamewindow/status/TMinimapQuickItem.h"
#include "player/TSkillsWidgetEntryData.h"
#include "qmlcomponents/TAbstractItemModelHelper.h"
#include "store/TDynamicallyLoadedImageQuickItem.h"
#include "qmlcomponents/TQmlDynamicAbstractListModel.h"
#include "qmlcomponents/TQmlSortFilterProxyModel.h"
#include "qmlcomponents/appearance/TAppearanceInstanceInfoQmlType.h"
#include "cyclopedia/TAppearanceInstanceRenderer.h"
#include "gamewindow/pointer/TLenshelpQuickItem.h"
#include "gamewindow/map/TMinimapRendererQuickItem.h"
#include "qmlcomponents/services/TClipboardHelperQmlService.h"
#include "qmlcomponents/services/TColorHelperQmlService.h"
#include "qmlcomponents/services/TManualTooltipAreaQuickItem.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"
#include "qmlcomponents/appearance/TSingleObjectAppearanceInstanceRenderer.h"
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCameraViewportQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/appearance/TWorldMapSubfieldCoordinateQmlType.h"
#include "qmlcomponents/scenegraph/TRenderDriver.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "qmlcomponents/services/TTargetSelectionQuickItem.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "qmlcomponents/services/TTextLengthLimit.h"
#include "qmlcomponents/services/TTooltipAreaQuickItem.h"
#include "qmlcomponents/services/TTooltipQuickItem.h"
#include "tutorial/TTutorialHelperQmlService.h"
#include "tutorial/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/services/TZarnoObjectCreatorQmlService.h"
#include "shared/TZarnoEnumsQmlType.h"
#include "store/TQmlStoreOfferQuantityConfiguration.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TQmlTransactionHistoryEntry.h"
#include "worldmap/TWorldMapQuickItem.h"
#include "worldmap/overlays/TLightmapPaintedItem.h"
#include "worldmap/overlays/TNumericalEffectOverlayQuickItem.h"
#include "worldmap/overlays/TSpeechBubbleOvelayQuickItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QUrl>

namespace zarno::qmlcomponents {

namespace {

// Every registration here takes the URI from this constant, and the options pages receive it as an
// argument. Import statements in the documents repeat it as text, so a change here has to be made
// there as well, and the compiler does not notice a mismatch.
constexpr const char* ModuleUri = "com.halvorn.qmlcomponents";
// Together with the minor version this makes 1.0. A type registered under a higher minor version
// would stay invisible to documents that import 1.0.
constexpr int ModuleMajorVersion = 1;
constexpr int ModuleMinorVersion = 0;
// Qt reports this text as the error when a document tries to create one of the types registered
// with it.
const QString EnumValuesOnly = QStringLiteral("Only exported for enum values");

// For types that documents create as elements. The engine builds them itself, so T has to be a
// QObject with a public default constructor, and QmlName has to start with a capital letter or Qt
// rejects it.
template <typename T> void registerCreatable(const char* QmlName)
{
    qmlRegisterType<T>(ModuleUri, ModuleMajorVersion, ModuleMinorVersion, QmlName);
}

// For types whose name a document may use but whose objects it may not create. T needs no default
// constructor. Enumerations that T declares to the meta-object system can be read through the
// name, and objects made by native code can still be handed to QML; Reason is shown when a
// document tries to create one.
template <typename T> void registerUncreatable(const char* QmlName, const QString& Reason)
{
    qmlRegisterUncreatableType<T>(ModuleUri, ModuleMajorVersion, ModuleMinorVersion, QmlName, Reason);
}

// Stores the factory without calling it. The engine calls it on the first use of the singleton and
// then keeps the result, so a singleton that no document touches is never built.
template <typename T> void registerSingleton(const char* QmlName, QObject* (*Factory)(QQmlEngine*, QJSEngine*))
{
    qmlRegisterSingletonType<T>(ModuleUri, ModuleMajorVersion, ModuleMinorVersion, QmlName, Factory);
}

// Serves singletons that need neither the engine nor any wiring. The object has no parent and no
// ownership flag, so the engine owns it and deletes it at its own end; native code must not keep a
// pointer beyond that.
template <typename T> QObject* createParentlessSingleton(QQmlEngine*, QJSEngine*)
{
    return new T();
}

QObject* createSoundHelperSingleton(QQmlEngine*, QJSEngine*)
{
    // The one process-wide helper that native code plays its sounds through; the engine must never delete it.
    TSoundHelperService* pHelper = TSoundHelperService::instance().get();
    // The engine owns what a factory returns unless the object is marked otherwise, so the mark
    // has to be set before the return. Without it the engine would delete an object that a smart
    // pointer also holds, and it would be destroyed twice.
    QQmlEngine::setObjectOwnership(pHelper, QQmlEngine::CppOwnership);
    return pHelper;
}

// Needs a factory of its own because the helper has to know its engine, which the parentless
// template ignores. The engine is set before the object is returned, so the first call from a
// document already finds it.
QObject* createTutorialHelperSingleton(QQmlEngine* pEngine, QJSEngine*)
{
    auto* pHelper = new TTutorialHelperQmlService();
    pHelper->setEngine(pEngine);
    return pHelper;
}

// Builds a property map, whose keys documents read like ordinary properties. A further constant
// needs one more insert here and no new class.
QObject* createGlobalConstantsSingleton(QQmlEngine*, QJSEngine*)
{
    // Read when the engine first uses it, after start-up has fixed the renderer; never updated.
    auto* pConstants = new QQmlPropertyMap();
    // True for the software scene graph alone. SoftwareOpenGL counts as false, because the scene
    // graph still draws through OpenGL there. For example, an automatic choice with a support mask
    // of 0 ends in chooseRenderer as SoftwareSceneGraph, applyRenderer records that number, and
    // the comparison gives true.
    pConstants->insert(QStringLiteral("isSoftwareRenderer"),
        zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph));
    return pConstants;
}

// The wiring is done here and not at registration, so the helper hears of clipboard changes from
// its first use onwards. Qt ends the connection by itself when the engine deletes the helper.
QObject* createClipboardHelperSingleton(QQmlEngine*, QJSEngine*)
{
    auto* pHelper = new TClipboardHelperQmlService();
    // Signal and slot are matched by their names at run time. If onDataChanged were renamed or
    // were no longer a slot, this would still compile, and the only sign would be a warning from
    // Qt when the singleton is created.
    QObject::connect(QGuiApplication::clipboard(), SIGNAL(dataChanged()), pHelper, SLOT(onDataChanged()));
    return pHelper;
}

// The module's documents that are used as types by name.
void registerDocumentTypes()
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoStyle.qml")), ModuleUri, ModuleMajorVersion,
        ModuleMinorVersion, "ZarnoStyle");
    // Each entry serves twice, as the file name and as the type name: "ZarnoButton" stands for
    // qrc:/qmlcomponents/ZarnoButton.qml and becomes the type ZarnoButton. A new component
    // therefore needs a resource of exactly that name and an entry here. Nothing is loaded yet, so
    // a wrong entry shows only when a document uses the type.
    for (const char* Name :
        { "ZarnoText", "ZarnoHorizontalSeparator", "ZarnoDialogFrameWithCaption", "ZarnoMouseShield",
            "ZarnoMessageDialog", "ZarnoOptionsPage", "ZarnoFrame", "ZarnoCheckBox", "ZarnoRadioButton",
            "ZarnoMenuOptionCheckBox", "ZarnoPlainSlider", "ZarnoSlider", "ZarnoNonLinearSlider", "ZarnoSpinBox",
            "ZarnoPlainComboBox", "ZarnoComboBox", "ZarnoDialog",
            "ZarnoButton", "ZarnoTextField", "ZarnoTextArea", "ZarnoTextInput",
            "ZarnoHelpIcon", "ZarnoSidebarWidget", "ZarnoSidebarPanel",
            "FpsLatencyIndicator", "ImbuementInfoLayout", "RaceAppearanceInstanceRenderer",
            "ZarnoCalendarDay", "ZarnoCalendarDayCaption", "ZarnoCalendarDatePicker", "ZarnoIconButton", "ZarnoScrollView", "ZarnoScrollBar",
            "ZarnoWheelArea", "ZarnoScrollingText",
            "SlimProgressbar",
            "CreatureUnlockProgress", "ZarnoGraph", "ZarnoGauge", "ImpactView",
            "ContainerSlot", "ZarnoObjectDropArea", "ZarnoDragLift", "ZarnoPressSounds", "ZarnoTabMouseArea", "ZarnoTabCaption",
            "ZarnoMinimapRose", "ZarnoMapLayersSlider", "ZarnoFrame1PixelDown", "ZarnoTeamFinderStatus",
            "SinglePreyView", "SingleHuntingTaskView", "PreyHuntingTaskSlotLayout", "HuntingTaskHelper",
            "ZarnoCurrentBalanceView", "StoreOfferVisualisation", "StoreHighlightImage", "StoreHighlightState",
            "StoreOfferDisplay", "StoreGetCoinsButton", "TooltipTemplate", "ZarnoFieldHint" }) {
        // The URL carries its full scheme because Qt refuses relative URLs for this kind of
        // registration.
        qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/%1.qml").arg(QLatin1String(Name))), ModuleUri,
            ModuleMajorVersion, ModuleMinorVersion, Name);
    }
    // The game screen's documents that use the module's own components by type name.
    for (const char* Name : { "CooldownBar", "SpellListView" }) {
        // Same folder, URI and version as in the loop above, so one import statement reaches these
        // two as well.
        qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/%1.qml").arg(QLatin1String(Name))), ModuleUri,
            ModuleMajorVersion, ModuleMinorVersion, Name);
    }
}

} // namespace

void registerQmlTypes()
{
    // Can come before the native types although the documents may use them: only their URLs are
    // recorded now, and a document is compiled when it is first needed, after this function has
    // finished.
    registerDocumentTypes();

    // In the order of the module's type table. The renderer items, the world map and its overlays, the light map,
    // the render driver, the minimap renderer, lens help, the loaded image, target selection and the camera types
    // join the table with the classes themselves.
    registerCreatable<zarno::gamewindow::TPlayerInventoryAndStatusController>("TPlayerInventoryAndStatus");
    // The string is the name documents use, and the class name stays hidden from them. The class
    // can be renamed freely, while a changed string breaks each document that uses it.
    registerCreatable<zarno::gamewindow::TPreyRenderInfo>("PreyRenderInfo");
    registerCreatable<zarno::game::TSkillsWidgetEntryData>("SkillsWidgetEntryData");
    // The controllers from here on are named for their enumerations. An attempt to create one in a
    // document fails with the shared text, yet a controller made by native code can still be
    // passed to QML and used there.
    registerUncreatable<zarno::gamewindow::TActionButtonController>("ActionButton", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TButtonBarController>("ButtonBar", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TSelectOutfitDialogController>("OutfitDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TCyclopediaDialogController>("CyclopediaDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TMonsterDialogController>("MonsterDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TCharacterInfoDialogController>(
        "CharacterInfoDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TAchievementInfoController>("AchievementController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TOptionsMenuDialogController>("OptionsMenuDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TBattleListController>("BattleListController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TSocialDialogController>("SocialDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TFriendsInvitesPageController>("FriendsInvitesController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TFriendsBadgesPageController>("FriendsBadgesController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TFriendsFriendListPageController>(
        "FriendsFriendListController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TNewsDialogController>("NewsDialogController", EnumValuesOnly);
    // This class gets two names: HotkeyOptions here, for its enumerations, and
    // HotkeysQMLOptionsPage at the end of the function, with a different refusal text. Removing
    // either one breaks the documents that use that name.
    registerUncreatable<zarno::config::THotkeysQMLOptionsPage>("HotkeyOptions", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TStatusBarController>("StatusBarController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TMarketCoinTransactionDetailsDialogController>(
        "MarketCoinTransactionDetailsDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TQmlChildTransaction>("QmlChildTransaction", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TCharacterInformationModelData>(
        "CharacterInformationModelData", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
        "OutfitMountSummonSkinsListDataModelSortFilterProxy", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TOutfitsMountsSummonSkinsModel>(
        "OutfitsMountsSummonSkinsModel", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TTitlesSortProxyModel>("TitlesModel", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TPreyDialogController>("PreyDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TExaltationForgeDialogController>(
        "ExaltationForgeDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TSkillWheelDialogController>("SkillWheelDialogController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TSkillWheelPresetManagmentDialogController>(
        "SkillWheelPresetManagmentDialogController", EnumValuesOnly);
    // Not to be mixed up with MinimapRenderer further down, which is a separate class with a
    // separate name.
    registerCreatable<zarno::minimap::TMinimapQuickItem>("Minimap");
    registerCreatable<TDynamicallyLoadedImageQuickItem>("DynamicallyLoadedImage");
    registerCreatable<TLenshelpQuickItem>("Lenshelp");
    registerCreatable<TTargetSelectionQuickItem>("ZarnoTargetSelection");
    registerCreatable<TManualTooltipAreaQuickItem>("ManualTooltipArea");
    registerCreatable<TTooltipAreaQuickItem>("TooltipArea");
    registerCreatable<TTooltipQuickItem>("Tooltip");
    registerCreatable<TTextLengthLimit>("TextLengthLimit");
    registerCreatable<TTutorialMarkerQuickItem>("ZarnoTutorialMarker");
    // The three store types show how far the two names can differ: a document that writes TOffer
    // gets a TQmlStoreOfferQuantityConfiguration, so search for the string here when tracing a
    // type from a document back to its class.
    registerCreatable<zarno::store::TQmlStoreOfferQuantityConfiguration>("TOffer");
    registerCreatable<zarno::store::TQmlStoreVisualisation>("TOfferVisualisation");
    registerCreatable<zarno::store::TQmlTransactionHistoryEntry>("THistoryEntry");
    registerCreatable<zarno::worldmap::TLightmapPaintedItem>("LightMap");
    registerCreatable<zarno::worldmap::TNumericalEffectOverlayQuickItem>("NumericalEffectOverlay");
    registerCreatable<zarno::worldmap::TSpeechBubbleOvelayQuickItem>("SpeechBubbleOvelay");
    registerCreatable<zarno::worldmap::TWorldMapQuickItem>("WorldMap");
    registerCreatable<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer");
    registerCreatable<TSingleObjectAppearanceInstanceRenderer>("SingleObjecAppearanceInstanceRenderer");
    // Documents can use this name, for example as the type of a property, but cannot create the
    // object. ObjectAppearanceInstance and OutfitAppearanceInstance, registered next, are the ones
    // they can create.
    registerUncreatable<TAppearanceInstanceInfoQmlType>(
        "AppearanceInstance", QStringLiteral("can not instantiate AppearanceInstance in qml"));
    registerCreatable<TObjectAppearanceInstanceInfoQmlType>("ObjectAppearanceInstance");
    registerCreatable<TOutfitAppearanceInstanceQmlType>("OutfitAppearanceInstance");
    registerCreatable<TWorldMapCoordinateQmlType>("WorldMapCoordinate");
    registerCreatable<TWorldMapSubfieldCoordinateQmlType>("WorldMapSubfieldCoordinate");
    registerCreatable<TMinimapRendererQuickItem>("MinimapRenderer");
    // The camera comes from native code, whereas WorldMapCameraViewport below can be created in a
    // document.
    registerUncreatable<TWorldMapCameraQmlType>(
        "WorldMapCamera", QStringLiteral("can not instantiate WorldMapCamera in qml"));
    registerUncreatable<TZarnoEnumsQmlType>("ZarnoEnums", QStringLiteral("can not instantiate ZarnoEnums in qml"));
    registerCreatable<TRenderDriver>("RenderDriver");
    registerCreatable<TWorldMapCameraViewportQmlType>("WorldMapCameraViewport");
    registerUncreatable<zarno::gamewindow::THighscoresDialogController>("HighscoresDialogController", EnumValuesOnly);
    registerCreatable<TOutfitColorQmlType>("OutfitColor");
    registerCreatable<TOutfitPresetQmlType>("OutfitPreset");
    registerCreatable<zarno::gamewindow::TOutfitQmlModel>("Outfit");
    registerUncreatable<zarno::gamewindow::TCreatureTrackerWidgetController>(
        "CreatureTrackerWidgetController", EnumValuesOnly);
    registerUncreatable<zarno::gamewindow::TMessageDialogController>("MessageDialogController", EnumValuesOnly);
    // The class is written twice, once for the registration and once for the factory, and the two
    // must agree. The factory returns a plain QObject pointer, so the compiler accepts a mismatch,
    // and documents would then get an object of another class than the registered one.
    registerSingleton<TTextHelperQmlService>("TextHelper", &createParentlessSingleton<TTextHelperQmlService>);
    // Must keep its own factory. The parentless template would build a second helper beside the
    // one native code uses, and the engine would own it.
    registerSingleton<TSoundHelperService>("SoundHelper", &createSoundHelperSingleton);
    registerSingleton<TZarnoObjectCreatorQmlService>(
        "ZarnoObjects", &createParentlessSingleton<TZarnoObjectCreatorQmlService>);
    registerCreatable<TQmlSortFilterProxyModel>("QmlSortFilterProxyModel");
    registerCreatable<TQmlDynamicAbstractListModel>("QmlDynamicAbstractListModel");
    registerSingleton<TAbstractItemModelHelper>(
        "AbstractItemModelHelper", &createParentlessSingleton<TAbstractItemModelHelper>);
    registerSingleton<TColorHelperQmlService>("ColorHelper", &createParentlessSingleton<TColorHelperQmlService>);
    // Uses its own factory so that the helper receives the engine; the template would leave it
    // unset.
    registerSingleton<TTutorialHelperQmlService>("TutorialHelper", &createTutorialHelperSingleton);
    // Registered as a plain QObject because the constants are no members of a class: they exist as
    // keys of the map that the factory fills, and documents find them by name on that object.
    registerSingleton<QObject>("GlobalConstants", &createGlobalConstantsSingleton);
    // The factory also connects the helper to the system clipboard; made by the template, it would
    // never hear of a change.
    registerSingleton<TClipboardHelperQmlService>("ClipboardHelper", &createClipboardHelperSingleton);
    // The options pages under their own names.
    zarno::config::registerConfigQmlTypes(ModuleUri, ModuleMajorVersion, ModuleMinorVersion);
    // The hotkeys page opens the game window's dialogs and the sound page asks the sound area whether a device
    // opened, so they live with the options dialog and are named here.
    registerUncreatable<zarno::config::THotkeysQMLOptionsPage>(
        "HotkeysQMLOptionsPage", QStringLiteral("HotkeysQMLOptionsPage objects belong to the options dialog"));
    // The text differs from the shared one because it tells the author of a document where such
    // pages come from, not that the name is there for its enumerations.
    registerUncreatable<zarno::config::TSoundQMLOptionsPage>(
        "SoundQMLOptionsPage", QStringLiteral("SoundQMLOptionsPage objects belong to the options dialog"));
}

} // namespace zarno::qmlcomponents
