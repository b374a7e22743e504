/*
 * Serves the scenes from state that outlives any single service object: the overlay switch of this
 * file, the marker registry and the shared number counter. Changing the overlay stores the switch
 * and then tells the living markers, while a marker created later asks debugOverlayVisible in its
 * constructor. Spell records become script values only after setEngine has supplied an engine.
 */
#include "tutorial/TTutorialHelperQmlService.h"

#include "gameactions/tutorial/TutorialMarkerIDCounter.h"
#include "player/tables/StaticSpellTables.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>

namespace zarno::qmlcomponents {

namespace {

bool DebugOverlayVisible = false;

} // namespace

TTutorialHelperQmlService::TTutorialHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TTutorialHelperQmlService::~TTutorialHelperQmlService() = default;

bool TTutorialHelperQmlService::debugOverlayVisible()
{
    return DebugOverlayVisible;
}

int TTutorialHelperQmlService::nextUniqueTutorialMarkerID()
{
    // Shared with the markers the tutorial's hints make, so the scenes' numbers never collide with theirs.
    return zarno::input::nextUniqueTutorialMarkerID();
}

void TTutorialHelperQmlService::setDebugOverlayVisible(bool Visible)
{
    if (Visible == DebugOverlayVisible) {
        return;
    }
    // Stored before the markers are told, so one created in reaction to the change already reads
    // the new value.
    DebugOverlayVisible = Visible;
    // A copy: a marker reacting to the change could be destroyed and leave the registry.
    const std::vector<TTutorialMarkerQuickItem*> Markers = tutorialMarkerItemRegistry();
    for (TTutorialMarkerQuickItem* pMarker : Markers) {
        pMarker->setDebugOverlayVisible(Visible);
    }
}

TTutorialMarkerQuickItem* TTutorialHelperQmlService::findTutorialMarkerQuickItemWithID(int ID) const
{
    // A marker that was given no number still has 0, so a search for 0 can return one of those.
    for (TTutorialMarkerQuickItem* pMarker : tutorialMarkerItemRegistry()) {
        if (pMarker->markerID() == ID) {
            return pMarker;
        }
    }
    return nullptr;
}

QJSValue TTutorialHelperQmlService::findSpellInfoForSpell(QString SpellName) const
{
    const QString Wanted = SpellName.toLower();
    for (const auto& [Spell, Info] : zarno::game::staticSpellInfoTable()) {
        if (Info.name().toLower() != Wanted) {
            continue;
        }
        const QJsonObject Record { { QStringLiteral("name"), Info.name() }, { QStringLiteral("icon"), Info.iconIndex },
            { QStringLiteral("cooldown"), static_cast<qint64>(Info.cooldown) },
            { QStringLiteral("formula"), Info.formulaRaw } };
        // Without an engine a matching spell also gives undefined, which the caller cannot tell
        // from an unknown name.
        if (m_pEngine == nullptr) {
            return QJSValue(QJSValue::UndefinedValue);
        }
        return m_pEngine->toScriptValue(QJsonDocument(Record).toVariant());
    }
    return QJSValue(QJSValue::UndefinedValue);
}

} // namespace zarno::qmlcomponents
