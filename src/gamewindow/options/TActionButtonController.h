#pragma once

#include "config/hotkeys/EHotkeyUseObjectType.h"
#include "gamewindow/options/TActionButtonID.h"
#include "player/TCooldownProgress.h"
#include "player/tables/EPassiveAbility.h"
#include "player/tables/ESpell.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}
namespace zarno::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace zarno::game
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// One button of an action bar: what is assigned, its keys, whether it can be used, how far its cooldown has run,
// its tooltip and tutorial marker. The action bar writes the state; QML reads it and forwards clicks.
class TActionButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarID READ actionBarID CONSTANT)
    Q_PROPERTY(uint actionButtonID READ actionButtonID CONSTANT)
    Q_PROPERTY(EQmlActionButtonType type READ type NOTIFY changed)
    Q_PROPERTY(EQmlActionButtonProgressType progressType READ progressType NOTIFY changed)
    Q_PROPERTY(QString spellIconUrl READ spellIconUrl NOTIFY changed)
    Q_PROPERTY(QString spellParameters READ spellParameters NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QString hotkeyShort READ hotkeyShort NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(uint objectID READ objectID NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            NOTIFY appearanceChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(bool objectIsEquiped READ objectIsEquiped NOTIFY changed)
    Q_PROPERTY(bool isEquipeAction READ isEquipeAction NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString passiveAbilityIconUrl READ passiveAbilityIconUrl NOTIFY changed)
    Q_PROPERTY(uint cooldownRemainingPercent READ cooldownRemainingPercent NOTIFY cooldownRemainingPercentChanged)
    Q_PROPERTY(QString cooldownText READ cooldownText NOTIFY cooldownTextChanged)
    Q_PROPERTY(uint tutorialMarkerID READ tutorialMarkerID NOTIFY tutorialMarkerIDChanged)

public:
    enum EQmlActionButtonType {
        EMPTY = 0,
        SPELL = 1,
        OBJECT = 2,
        TEXT = 3,
        PASSIVEABILITY = 4,
    };
    Q_ENUM(EQmlActionButtonType)

    enum EQmlActionButtonProgressType {
        COOLDOWN = 0,
        ANCHORED_COOLDOWN = 1,
        COUNTER_COOLDOWN = 2,
    };
    Q_ENUM(EQmlActionButtonProgressType)

    using TObject = std::shared_ptr<zarno::appearances::TAppearanceInstance>;

    TActionButtonController(zarno::game::TSpellInfoStorage* pSpellInfoStorage,
        zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint8 ActionBarId,
        TActionButtonID ActionButtonId);
    ~TActionButtonController() override;

    uint actionBarID() const { return m_ActionBarID; }
    uint actionButtonID() const { return m_ActionButtonID; }
    EQmlActionButtonType type() const { return m_Type; }
    EQmlActionButtonProgressType progressType() const { return m_ProgressType; }
    QString spellIconUrl() const;
    QString spellParameters() const;
    // The rich-text tooltip, built on every read.
    QString tooltip() const;
    QString hotkeyShort() const;
    QString text() const;
    uint objectID() const;
    uint objectCount() const { return m_ObjectCount; }
    uint objectUpgradeTier() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    bool objectIsEquiped() const { return m_ObjectIsEquiped; }
    bool isEquipeAction() const { return m_Type == OBJECT && m_UseObjectType == zarno::config::EHotkeyUseObjectType::Equip; }
    bool isEnabled() const { return m_IsEnabled; }
    QString passiveAbilityIconUrl() const;
    uint cooldownRemainingPercent() const { return m_CooldownRemainingPercent; }
    QString cooldownText() const { return m_CooldownText; }
    uint tutorialMarkerID() const { return m_TutorialMarkerID; }

    // Raw state for the action bar.
    zarno::game::ESpell spell() const { return m_Spell; }
    zarno::game::EPassiveAbility passiveAbility() const { return m_PassiveAbility; }
    // Spell parameters, chat text or object name, by type.
    const QString& rawText() const { return m_Text; }
    const TObject& object() const { return m_pObjectInstance; }
    zarno::config::EHotkeyUseObjectType useObjectType() const { return m_UseObjectType; }
    bool useEquipSmartMode() const { return m_UseEquipSmartMode; }
    bool sendAutomatically() const { return m_SendAutomatically; }
    const std::vector<QKeySequence>& hotkeys() const { return m_Hotkeys; }
    qint64 cooldownEndTime() const { return m_CooldownEndTime; }
    qint64 cooldownTotalDuration() const { return m_CooldownTotalDuration; }
    const zarno::game::TCooldownProgress& anchoredCooldown() const { return m_AnchoredCooldown; }
    qint32 counterCurrent() const { return m_CounterCurrent; }
    qint32 counterMaximum() const { return m_CounterMaximum; }

    // Back to EMPTY; the smart-mode flag, the keys, the counter, the anchored cooldown, the total duration and the
    // last remaining time stay.
    void clearAction();
    void setObjectAction(const TObject& pObject, zarno::config::EHotkeyUseObjectType UseType, bool UseEquipSmartMode);
    void setTextAction(const QString& Text, bool SendAutomatically);
    // After clearAction, without a signal: the caller emits changed().
    void setSpellAction(zarno::game::ESpell Spell, const QString& Parameters);
    void setPassiveAbilityAction(zarno::game::EPassiveAbility Ability, EQmlActionButtonProgressType ProgressType);
    void setCooldown(qint64 TotalDuration, qint64 EndTime);
    void updateCooldownProgress(qint64 Now);

    // Each emits changed() (and appearanceChanged() where it says) only when the value changes.
    void setObjectText(const QString& Name);
    void setObjectCount(quint16 Count);
    // Takes the new object without a reset of the assignment; emits appearanceChanged().
    void replaceObject(const TObject& pObject);
    void setObjectIsEquiped(bool Equiped);
    void setEnabled(bool Enabled);
    void setHotkeys(const std::vector<QKeySequence>& Hotkeys);
    void setAnchoredCooldown(const zarno::game::TCooldownProgress& Cooldown);
    void setCounter(qint32 Current, qint32 Maximum);
    void setTutorialMarkerID(quint32 MarkerId);

public Q_SLOTS:
    void onTriggered();
    void contextMenuRequested();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void requestContextMenu(zarno::gamewindow::TActionButtonID ButtonId);
    void changed();
    void appearanceChanged();
    void cooldownRemainingPercentChanged();
    void cooldownTextChanged();
    void tutorialMarkerIDChanged();

private Q_SLOTS:
    void onSpellDataModified();

private:
    // [first, end) of the values that show alike.
    using TSpan = std::pair<qint64, qint64>;
    static bool insideSpan(const TSpan& Span, qint64 Value);
    void storeProgress(quint32 Percent, const QString& Text);
    void storePercent(quint32 Percent);
    void storeText(const QString& Text);
    // 450 buttons are updated every frame: percent and texts are worked out again only when they can have changed.
    void storeCooldownPercent(qint64 Remaining);
    void storeCooldownTimeText(qint64 Milliseconds);
    void storeCounterText(qint64 Left);
    QString tooltipRows() const;

    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
    zarno::game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    quint8 m_ActionBarID;
    TActionButtonID m_ActionButtonID;
    EQmlActionButtonType m_Type = EMPTY;
    EQmlActionButtonProgressType m_ProgressType = COOLDOWN;
    zarno::game::ESpell m_Spell = 0;
    zarno::game::EPassiveAbility m_PassiveAbility = 0;
    QString m_Text;
    TObject m_pObjectInstance;
    zarno::config::EHotkeyUseObjectType m_UseObjectType = zarno::config::EHotkeyUseObjectType::SelectUseTarget;
    quint16 m_ObjectCount = 0;
    bool m_SendAutomatically = false;
    bool m_ObjectIsEquiped = false;
    bool m_UseEquipSmartMode = false;
    bool m_IsEnabled = true;
    std::vector<QKeySequence> m_Hotkeys;
    qint64 m_CooldownEndTime = 0;
    qint64 m_LastCooldownRemaining = 0;
    qint64 m_CooldownTotalDuration = 1;
    zarno::game::TCooldownProgress m_AnchoredCooldown;
    qint32 m_CounterCurrent = 0;
    qint32 m_CounterMaximum = 0;
    quint32 m_CooldownRemainingPercent = 0;
    QString m_CooldownText;
    // Where the shown percent and text hold: remaining times of the same percent step and of the same cooldown
    // text (empty spans when they were not worked out from a time), and the count a counter text shows (-1: none).
    TSpan m_PercentSpan { 0, 0 };
    TSpan m_TimeTextSpan { 0, 0 };
    qint64 m_CounterTextLeft = -1;
    quint32 m_TutorialMarkerID = 0;
};

} // namespace zarno::gamewindow
