#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <memory>

namespace zarno::cyclopedia {
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TProgressStorage;
} // namespace zarno::cyclopedia

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

// The hunting session analyser sidebar widget: the session's length, experience, loot and supplies with their
// balance, damage and healing with their hourly rates, the monsters killed and the items looted. It keeps no
// figures: every value is read from the character's analyser stores through the session when the view asks. Its
// menu resets the session, switches the base experience rows and exports the session to the clipboard or to a
// text or JSON file in the log directory, written by the session's game-action handler.
class THuntingSessionWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY characterConfigurationChanged)
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceChanged)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceChanged)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceChanged)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceChanged)
    Q_PROPERTY(QString gainString READ gainString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString wasteString READ wasteString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(qlonglong gainWasteSum READ gainWasteSum NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString gainWasteSumString READ gainWasteSumString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString damageString READ damageString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString damagePerHourString READ damagePerHourString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString healingString READ healingString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString healingPerHourString READ healingPerHourString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QStringList lootedItems READ lootedItems NOTIFY lootedItemsChanged)
    Q_PROPERTY(QStringList killedMonsters READ killedMonsters NOTIFY killedMonstersChanged)

public:
    THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper);
    ~THuntingSessionWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> fileSystemHelper() const { return m_pFileSystemHelper; }

    // The number texts come with length variants for the view, as plain grouped digits for the exports.
    bool showBaseXp() const;
    QString sessionLengthString() const;
    QString accumulatedXpString(bool WithVariants = true) const;
    QString xpPerHourString(bool WithVariants = true) const;
    QString baseAccumulatedXpString(bool WithVariants = true) const;
    QString baseXpPerHourString(bool WithVariants = true) const;
    QString gainString(bool WithVariants = true) const;
    QString wasteString(bool WithVariants = true) const;
    qlonglong gainWasteSum() const;
    QString gainWasteSumString(bool WithVariants = true) const;
    QString damageString(bool WithVariants = true) const;
    QString damagePerHourString(bool WithVariants = true) const;
    QString healingString(bool WithVariants = true) const;
    QString healingPerHourString(bool WithVariants = true) const;
    QStringList lootedItems() const;
    QStringList killedMonsters() const;

    // The session as the clipboard and the text file get it; empty unbound.
    QString buildSessionText() const;
    // The session as the JSON file gets it; an empty object unbound.
    QJsonDocument buildSessionJsonDocument() const;
    // Both hand the file to the session's game-action handler, which posts the saved notice once it is written.
    void saveSessionToTextFile();
    void saveSessionToJsonFile();

    Q_INVOKABLE void requestConfigurationContextMenu();

Q_SIGNALS:
    void gainOrWasteChanged();
    void lootedItemsChanged();
    void sessionLengthChanged();
    void damageOrHealingChanged();
    void killedMonstersChanged();
    void experienceChanged();
    void characterConfigurationChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

private Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> gainWasteStorage() const;
    std::shared_ptr<zarno::cyclopedia::TImpactStorage> impactStorage() const;
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> progressStorage() const;
    std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage> huntingSessionStorage() const;
    void connectStorages();
    // The export's path in the log directory.
    QString exportFilePath(const QString& Extension) const;
    void toggleShowBaseXp();

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
};

} // namespace zarno::gamewindow
