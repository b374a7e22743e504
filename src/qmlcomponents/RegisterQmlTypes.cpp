/*
 * Publishes native classes and QML documents as types of one QML module. Small helper templates
 * fix the module's URI and version, so that each call in registerQmlTypes gives just the class,
 * its QML name and, where needed, a reason or a factory. Singletons are registered with factories,
 * which an engine runs when it first uses the type, not at registration. The engine owns what a
 * factory returns unless the factory says otherwise, which only the one for the sound helper does.
 */
#include "qmlcomponents/RegisterQmlTypes.h"

#include "config/QtRenderer.h"
#include "config/RegisterConfigQmlTypes.h"
#include "game/TSkillsWidgetEntryData.h"
#include "gamewindow/TMessageDialogController.h"
#include "qmlcomponents/TAbstractItemModelHelper.h"
#include "qmlcomponents/TAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TClipboardHelperQmlService.h"
#include "qmlcomponents/TColorHelperQmlService.h"
#include "qmlcomponents/TManualTooltipAreaQuickItem.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/TOutfitColorQmlType.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "qmlcomponents/TQmlDynamicAbstractListModel.h"
#include "qmlcomponents/TQmlSortFilterProxyModel.h"
#include "qmlcomponents/TSoundHelperService.h"
#include "qmlcomponents/TTextHelperQmlService.h"
#include "qmlcomponents/TTooltipAreaQuickItem.h"
#include "qmlcomponents/TTooltipQuickItem.h"
#include "qmlcomponents/TTutorialHelperQmlService.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"
#include "qmlcomponents/TZarnoEnumsQmlType.h"
#include "qmlcomponents/TZarnoObjectCreatorQmlService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QUrl>

namespace zarno::qmlcomponents {

namespace {

// QML documents have to import this URI with a matching version to see the types. The options
// pages are registered with the same three values, so a change here reaches them as well.
constexpr const char* ModuleUri = "com.halvorn.qmlcomponents";
constexpr int ModuleMajorVersion = 1;
constexpr int ModuleMinorVersion = 0;
const QString EnumValuesOnly = QStringLiteral("Only exported for enum values");

// T needs a default constructor, as QML makes the instances itself. QmlName must start with a
// capital letter, or Qt refuses the registration.
template <typename T> void registerCreatable(const char* QmlName)
{
    qmlRegisterType<T>(ModuleUri, ModuleMajorVersion, ModuleMinorVersion, QmlName);
}

// Makes the name known to QML for enum values and property types, while an attempt to create an
// instance fails with Reason as the error text.
template <typename T> void registerUncreatable(const char* QmlName, const QString& Reason)
{
    qmlRegisterUncreatableType<T>(ModuleUri, ModuleMajorVersion, ModuleMinorVersion, QmlName, Reason);
}

// Factory is called at most once for each engine, so two engines get two instances unless the
// factory returns a shared one.
template <typename T> void registerSingleton(const char* QmlName, QObject* (*Factory)(QQmlEngine*, QJSEngine*))
{
    qmlRegisterSingletonType<T>(ModuleUri, ModuleMajorVersion, ModuleMinorVersion, QmlName, Factory);
}

// The object gets no parent because the engine takes it over and deletes it with itself. It fits
// classes that need nothing beyond their default constructor; the others have factories of their
// own below.
template <typename T> QObject* createParentlessSingleton(QQmlEngine*, QJSEngine*)
{
    return new T();
}

QObject* createSoundHelperSingleton(QQmlEngine*, QJSEngine*)
{
    // The one process-wide helper that native code plays its sounds through; the engine must never delete it.
    TSoundHelperService* pHelper = TSoundHelperService::instance().get();
    // Has to be set before the pointer is returned, since the default for a factory's object is
    // ownership by the engine.
    QQmlEngine::setObjectOwnership(pHelper, QQmlEngine::CppOwnership);
    return pHelper;
}

QObject* createTutorialHelperSingleton(QQmlEngine* pEngine, QJSEngine*)
{
    auto* pHelper = new TTutorialHelperQmlService();
    // The engine is passed on before the helper is returned, so no QML code can call the helper
    // without it.
    pHelper->setEngine(pEngine);
    return pHelper;
}

QObject* createGlobalConstantsSingleton(QQmlEngine*, QJSEngine*)
{
    // Read when the engine first uses it, after start-up has fixed the renderer; never updated.
    auto* pConstants = new QQmlPropertyMap();
    // Each key inserted becomes a property in QML, read as GlobalConstants.isSoftwareRenderer. It
    // is true for the software scene graph alone and false for every other renderer value.
    pConstants->insert(QStringLiteral("isSoftwareRenderer"),
        zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph));
    return pConstants;
}

QObject* createClipboardHelperSingleton(QQmlEngine*, QJSEngine*)
{
    auto* pHelper = new TClipboardHelperQmlService();
    // This form of connect looks both names up at run time: renaming onDataChanged still compiles,
    // but the connection then fails with no more than a warning. The clipboard outlives the
    // connection's need, as Qt drops it when the helper is destroyed.
    QObject::connect(QGuiApplication::clipboard(), SIGNAL(dataChanged()), pHelper, SLOT(onDataChanged()));
    return pHelper;
}

// The module's documents that are used as types by name.
void registerDocumentTypes()
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoStyle.qml")), ModuleUri, ModuleMajorVersion,
        ModuleMinorVersion, "ZarnoStyle");
    // Each name serves as both file name and type name: "ZarnoFrame" stands for
    // qrc:/qmlcomponents/ZarnoFrame.qml and is used in QML as ZarnoFrame. A new entry therefore
    // needs a resource of exactly that name.
    for (const char* Name : { "ZarnoText", "ZarnoDialogFrameWithCaption", "ZarnoMouseShield", "ZarnoMessageDialog",
             "ZarnoOptionsPage", "ZarnoFrame", "ZarnoCheckBox", "ZarnoMenuOptionCheckBox", "ZarnoSlider",
             "ZarnoComboBox" }) {
        qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/%1.qml").arg(QLatin1String(Name))), ModuleUri,
            ModuleMajorVersion, ModuleMinorVersion, Name);
    }
}

} // namespace

void registerQmlTypes()
{
    // Registration by URL only records where a document is; it is loaded on first use, so the
    // documents may use types that are registered further down.
    registerDocumentTypes();

    registerCreatable<zarno::game::TSkillsWidgetEntryData>("SkillsWidgetEntryData");
    registerCreatable<TManualTooltipAreaQuickItem>("ManualTooltipArea");
    registerCreatable<TTooltipAreaQuickItem>("TooltipArea");
    registerCreatable<TTooltipQuickItem>("Tooltip");
    registerCreatable<TTutorialMarkerQuickItem>("ZarnoTutorialMarker");
    registerUncreatable<TAppearanceInstanceInfoQmlType>(
        "AppearanceInstance", QStringLiteral("can not instantiate AppearanceInstance in qml"));
    registerCreatable<TObjectAppearanceInstanceInfoQmlType>("ObjectAppearanceInstance");
    registerCreatable<TOutfitAppearanceInstanceQmlType>("OutfitAppearanceInstance");
    registerCreatable<TWorldMapCoordinateQmlType>("WorldMapCoordinate");
    registerCreatable<TWorldMapSubfieldCoordinateQmlType>("WorldMapSubfieldCoordinate");
    registerUncreatable<TZarnoEnumsQmlType>("ZarnoEnums", QStringLiteral("can not instantiate ZarnoEnums in qml"));
    registerCreatable<TOutfitColorQmlType>("OutfitColor");
    registerCreatable<TOutfitPresetQmlType>("OutfitPreset");
    // QML reaches the enum values through the type name, so the class must be registered although
    // its objects are made in native code only.
    registerUncreatable<zarno::gamewindow::TMessageDialogController>("MessageDialogController", EnumValuesOnly);
    registerSingleton<TTextHelperQmlService>("TextHelper", &createParentlessSingleton<TTextHelperQmlService>);
    registerSingleton<TSoundHelperService>("SoundHelper", &createSoundHelperSingleton);
    registerSingleton<TZarnoObjectCreatorQmlService>(
        "ZarnoObjects", &createParentlessSingleton<TZarnoObjectCreatorQmlService>);
    registerCreatable<TQmlSortFilterProxyModel>("QmlSortFilterProxyModel");
    registerCreatable<TQmlDynamicAbstractListModel>("QmlDynamicAbstractListModel");
    registerSingleton<TAbstractItemModelHelper>(
        "AbstractItemModelHelper", &createParentlessSingleton<TAbstractItemModelHelper>);
    registerSingleton<TColorHelperQmlService>("ColorHelper", &createParentlessSingleton<TColorHelperQmlService>);
    registerSingleton<TTutorialHelperQmlService>("TutorialHelper", &createTutorialHelperSingleton);
    // Registered as plain QObject because the constants are not members of a C++ class but
    // properties the map adds at run time.
    registerSingleton<QObject>("GlobalConstants", &createGlobalConstantsSingleton);
    registerSingleton<TClipboardHelperQmlService>("ClipboardHelper", &createClipboardHelperSingleton);
    // The options pages, "HotkeyOptions" among them.
    zarno::config::registerConfigQmlTypes(ModuleUri, ModuleMajorVersion, ModuleMinorVersion);
}

} // namespace zarno::qmlcomponents
