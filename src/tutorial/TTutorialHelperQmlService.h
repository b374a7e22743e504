#pragma once

#include "tutorial/TTutorialMarkerQuickItem.h"

#include <QJSValue>
#include <QObject>
#include <QString>

class QJSEngine;

namespace zarno::qmlcomponents {

// What the tutorial's QML scenes need (singleton "TutorialHelper"): new marker numbers, the markers'
// debugging overlay, markers by number and the spells they show. Numbers and the overlay switch are
// process-wide and survive the service.
class TTutorialHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TTutorialHelperQmlService(QObject* pParent = nullptr);
    ~TTutorialHelperQmlService() override;

    // The engine that converts spell records for QML.
    void setEngine(QJSEngine* pEngine) { m_pEngine = pEngine; }
    static bool debugOverlayVisible();

    // 1 on the first call of the run; never the same number twice.
    Q_INVOKABLE int nextUniqueTutorialMarkerID();
    Q_INVOKABLE void setDebugOverlayVisible(bool Visible);
    // The first marker registered with that number; null when no living marker has it.
    Q_INVOKABLE zarno::qmlcomponents::TTutorialMarkerQuickItem* findTutorialMarkerQuickItemWithID(int ID) const;
    // {name, icon, cooldown, formula} of the spell whose shown name matches ignoring case; undefined when none.
    Q_INVOKABLE QJSValue findSpellInfoForSpell(QString SpellName) const;

private:
    QJSEngine* m_pEngine = nullptr;
};

} // namespace zarno::qmlcomponents
