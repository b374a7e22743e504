#include "qmlcomponents/RegisterQmlTypes.h"

#include "config/RegisterConfigQmlTypes.h"
#include "game/TSkillsWidgetEntryData.h"

#include <QQmlEngine>
#include <QUrl>

namespace zarno::qmlcomponents {

namespace {
constexpr const char* ModuleUri = "com.halvorn.qmlcomponents";
constexpr int ModuleMajorVersion = 1;
constexpr int ModuleMinorVersion = 0;
} // namespace

void registerQmlTypes()
{
    // The module's QML types live in the embedded resources next to the main window document.
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoStyle.qml")), ModuleUri, ModuleMajorVersion,
        ModuleMinorVersion, "ZarnoStyle");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoText.qml")), ModuleUri, ModuleMajorVersion,
        ModuleMinorVersion, "ZarnoText");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoDialogFrameWithCaption.qml")), ModuleUri,
        ModuleMajorVersion, ModuleMinorVersion, "ZarnoDialogFrameWithCaption");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoMouseShield.qml")), ModuleUri, ModuleMajorVersion,
        ModuleMinorVersion, "ZarnoMouseShield");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoMessageDialog.qml")), ModuleUri, ModuleMajorVersion,
        ModuleMinorVersion, "ZarnoMessageDialog");
    for (const char* OptionsComponent : { "ZarnoOptionsPage", "ZarnoFrame", "ZarnoCheckBox", "ZarnoMenuOptionCheckBox",
             "ZarnoSlider", "ZarnoComboBox" }) {
        qmlRegisterType(QUrl(QStringLiteral("qrc:/qmlcomponents/%1.qml").arg(QLatin1String(OptionsComponent))),
            ModuleUri, ModuleMajorVersion, ModuleMinorVersion, OptionsComponent);
    }

    qmlRegisterType<zarno::game::TSkillsWidgetEntryData>(
        ModuleUri, ModuleMajorVersion, ModuleMinorVersion, "SkillsWidgetEntryData");
    zarno::config::registerConfigQmlTypes(ModuleUri, ModuleMajorVersion, ModuleMinorVersion);
}

} // namespace zarno::qmlcomponents
