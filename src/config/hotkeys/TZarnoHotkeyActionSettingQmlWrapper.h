/*
 * Presents a hotkey setting to QML as a set of properties that share a single change signal. The
 * object holds its own copy of the setting, and most properties are computed from that copy when
 * they are read. Object id, count, liquid and hook direction come from a separately supplied
 * appearance instance, so whoever changes the object of the setting also has to supply the
 * matching instance. C++ callers get the whole setting and the raw key sequences, while QML sees
 * only the key sequences' display text.
 */
#pragma once

#include "config/hotkeys/TZarnoHotkeyActionSetting.h"

#include <QColor>
#include <QKeySequence>
#include <QObject>

#include <memory>

namespace zarno::appearances {
// A forward declaration is enough here, because the header only passes and stores shared pointers
// to the type.
class TAppearanceInstance;
}

namespace zarno::config {

// One row of the hotkeys page: an action setting with up to two key sequences, and the icon instance of the
// row's object.
class TZarnoHotkeyActionSettingQmlWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString firstHotkeyText READ firstHotkeyText NOTIFY changed)
    Q_PROPERTY(QString secondHotkeyText READ secondHotkeyText NOTIFY changed)
    Q_PROPERTY(QString chatText READ chatText WRITE setChatText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isChatText READ isChatText NOTIFY changed)
    Q_PROPERTY(bool isUseObject READ isUseObject NOTIFY changed)
    Q_PROPERTY(bool isUseWithObject READ isUseWithObject NOTIFY changed)
    Q_PROPERTY(bool isStaticAction READ isStaticAction NOTIFY changed)
    Q_PROPERTY(int useObjectType READ useObjectType WRITE setUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled WRITE setSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically WRITE setSendAutomatically NOTIFY changed)
    Q_PROPERTY(uint objectID READ objectID NOTIFY changed)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY changed)
    Q_PROPERTY(int liquidType READ liquidType NOTIFY changed)
    Q_PROPERTY(int hookDirection READ hookDirection NOTIFY changed)

public:
    // Copies both arguments, so later changes to the caller's setting do not reach this row.
    TZarnoHotkeyActionSettingQmlWrapper(const TZarnoHotkeyActionSetting& Setting, const QKeySequence& FirstKeySequence);
    ~TZarnoHotkeyActionSettingQmlWrapper() override;

    // The reference lives as long as the wrapper and shows later edits. Take a copy to keep a
    // state or to prepare a change for setSetting.
    const TZarnoHotkeyActionSetting& setting() const { return m_Setting; }
    // Emits changed only when the setting differs.
    void setSetting(const TZarnoHotkeyActionSetting& Setting);
    // Null until an instance has been set; the icon getters handle that case.
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& appearanceInstance() const { return m_pInstance; }
    void setAppearanceInstance(std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance);

    // An empty sequence stands for a slot that has no key.
    const QKeySequence& firstKeySequence() const { return m_FirstKeySequence; }
    const QKeySequence& secondKeySequence() const { return m_SecondKeySequence; }
    void setFirstKeySequence(const QKeySequence& KeySequence);
    void setSecondKeySequence(const QKeySequence& KeySequence);
    // Plain C++ state: it is not a Q_PROPERTY, and changing it does not emit changed.
    bool isVisible() const { return m_Visible; }
    void setVisible(bool Visible) { m_Visible = Visible; }

    QString firstHotkeyText() const;
    QString secondHotkeyText() const;
    QString chatText() const { return m_Setting.chatText; }
    void setChatText(const QString& Text);
    bool isEmpty() const { return m_Setting.isEmpty(); }
    // The tests for chat text, object and static action look at separate fields and can be true
    // together. The description and its colour settle such a case by precedence, chat text first.
    bool isChatText() const { return !m_Setting.chatText.isEmpty(); }
    bool isUseObject() const { return m_Setting.useObject != 0; }
    bool isUseWithObject() const { return m_Setting.useType != EHotkeyUseObjectType::Use; }
    bool isStaticAction() const { return !m_Setting.action.isEmpty(); }
    int useObjectType() const;
    void setUseObjectType(int UseType);
    bool canHaveSmartMode() const { return m_CanHaveSmartMode; }
    bool smartModeEnabled() const { return m_Setting.useEquipSmartMode; }
    void setSmartModeEnabled(bool Enabled);
    // Built anew on each read, so it follows the current setting without a cached text to refresh.
    QString descriptionText() const { return m_Setting.description(); }
    QColor descriptionColor() const;
    bool sendAutomatically() const { return m_Setting.sendAutomatically; }
    void setSendAutomatically(bool SendAutomatically);
    uint objectID() const;
    uint objectCount() const;
    int liquidType() const;
    int hookDirection() const;

Q_SIGNALS:
    // Notifies for all properties at once, so one emission makes QML read again whichever of them
    // it is bound to.
    void changed();

private:
    // After construction this is replaced only in setSetting, which keeps the change signal in
    // step with it. New setters should take the same way.
    TZarnoHotkeyActionSetting m_Setting;
    // Shared ownership: the row keeps the instance alive for as long as it holds it.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pInstance;
    QKeySequence m_FirstKeySequence;
    QKeySequence m_SecondKeySequence;
    bool m_CanHaveSmartMode = false;
    bool m_Visible = true;
};

} // namespace zarno::config
