/*
 * Declares the controller as a set of read-only properties for the view, each tied to a signal
 * that says when to read it again. The nine hit point, mana and mana shield values share one
 * signal, and the three skill properties share another, so one emission refreshes a whole group.
 * Changes come in through setGameSession, the two private slots and the menu handlers, not through
 * property writes.
 */
#pragma once

#include "player/TSkillsWidgetEntryData.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::cyclopedia {
class IExperiencePerHourProvider;
}

namespace zarno::game {
class IGameSession;
class TPlayerData;
class TStatusbarStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Declared and not included, which is enough for a unique_ptr member as long as the destructor is
// defined where the type is complete.
class TPlayerInventoryAndStatusController;
// Needed just as a return type here, so a declaration is enough.
struct TSkillEntryValues;

// The status bar along one edge of the game window: hit points, mana and mana shield, the state icons, the
// experience line and the chosen skills. Where it stands and what it lists is the character's setting; the game
// window's document loads the view for the anchor and hands it this controller.
class TStatusBarController : public QObject
{
    Q_OBJECT

public:
    // The numbers matter: anchorOfPosition casts stored positions to them, so renumbering would
    // move bars that are already configured.
    enum DialogAnchor {
        Invalid = 0,
        Top = 1,
        Bottom = 2,
        Left = 3,
        Right = 4,
    };
    Q_ENUM(DialogAnchor)

    enum DialogStyle {
        // Also the fallback for stored styles outside the known range.
        Default = 0,
        Compact = 1,
        Large = 2,
        Parallel = 3,
    };
    Q_ENUM(DialogStyle)

    Q_PROPERTY(DialogAnchor dialogAnchor READ dialogAnchor NOTIFY dialogAnchorChanged)
    Q_PROPERTY(DialogStyle dialogStyle READ dialogStyle NOTIFY dialogStyleChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float hitpointsPercent READ hitpointsPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaPercent READ manaPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int manaShield READ manaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxManaShield READ maxManaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaShieldPercent READ manaShieldPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(bool showManaShield READ showManaShield NOTIFY showManaShieldChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(QObject* xpSkill READ xpSkill NOTIFY skillsChanged)
    Q_PROPERTY(QList<QObject*> skillList READ skillList NOTIFY skillsChanged)
    Q_PROPERTY(QObject* remainingSkill READ remainingSkill NOTIFY skillsChanged)

    // The bar's nine selectable skills, 0 the experience line.
    static constexpr int SkillIndexCount = 9;

    explicit TStatusBarController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    // Has to stay out of line, because destroying m_pStateSource needs its full type.
    ~TStatusBarController() override;

    // Also with an empty pointer when there is no primary session.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    DialogAnchor dialogAnchor() const { return m_DialogAnchor; }
    DialogStyle dialogStyle() const { return m_DialogStyle; }
    int maxHitpoints() const;
    int currentHitpoints() const;
    float hitpointsPercent() const;
    int maxMana() const;
    int currentMana() const;
    float manaPercent() const;
    int manaShield() const;
    int maxManaShield() const;
    float manaShieldPercent() const;
    bool showManaShield() const { return m_ShowManaShield; }
    QList<QObject*> playerStates() const;
    QObject* xpSkill() const;
    // The entries belong to the controller and are replaced on each rebuild, so a pointer should
    // not be kept beyond the next skillsChanged.
    QList<QObject*> skillList() const { return m_SkillEntries; }
    QObject* remainingSkill() const;

    static DialogAnchor anchorOfPosition(int Position);
    static DialogStyle styleOfStoredStyle(int Style);
    // The entry type of a selectable skill; 0 outside 0 to 8.
    static int skillTypeOfIndex(int Index);

    Q_INVOKABLE void requestContextMenu();
    Q_INVOKABLE void onClickedOpenStoreXPBoost();

Q_SIGNALS:
    void dialogAnchorChanged();
    void dialogStyleChanged();
    void playerStatesChanged();
    void hitpiontManaValuesChanged();
    void showManaShieldChanged();
    void skillsChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    // Both slots catch standard exceptions and log them.
    void refreshFromConfiguration();
    void onPlayerDataChanged();

private:
    std::shared_ptr<zarno::game::TPlayerData> playerData() const;
    std::shared_ptr<zarno::game::TStatusbarStorage> statusbarStorage() const;
    std::shared_ptr<zarno::cyclopedia::IExperiencePerHourProvider> experiencePerHourProvider() const;
    bool isSkillShown(int Index) const;
    void refreshAfterSessionChange();
    void applyAnchorThroughInvalid(DialogAnchor Anchor);
    void applyStyle(DialogStyle Style);
    void rebuildSkillEntries();
    void updateSkillEntryValues();
    // Rebuilt adds the colour, icon and caption to the values that are refreshed on each call.
    void updateExperienceEntry(bool Rebuilt);
    TSkillEntryValues skillValuesOfType(int Type) const;
    void setStoragePosition(int Position);
    void setStorageStyle(int Style);
    void toggleShowSkill(int Index);
    void toggleClientOption(int Option);

    // Null when there is no session; the lookup helpers test it and pass the null on.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    DialogAnchor m_DialogAnchor = Invalid;
    DialogStyle m_DialogStyle = Default;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pStateSource;
    // Held by value, which is why its header is included in full; rebuilds reuse it.
    zarno::game::TSkillsWidgetEntryData m_ExperienceEntry;
    // Owned here and kept apart from m_SkillEntries, so both have to be deleted.
    zarno::game::TSkillsWidgetEntryData* m_pRemainingEntry = nullptr;
    QList<QObject*> m_SkillEntries;
    ::shared::TQtConnectionManager m_SessionConnections;
    // True for an odd number of shown skills, experience not counted; after a rebuild it matches
    // m_pRemainingEntry being set.
    bool m_RemainingEntryShown = false;
    // The last visibility told to the view, kept so that showManaShieldChanged is emitted just on
    // a real change.
    bool m_ShowManaShield = false;
};

} // namespace zarno::gamewindow
