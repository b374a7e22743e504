/*
 * Lets QML read and edit one hotkey setting and tells it when something changed. Edits to the
 * setting work on a copy that goes through setSetting, which stores it and emits the signal only
 * if it differs. Key sequences are guarded by the same kind of comparison, while a new appearance
 * instance is announced each time. The icon values come from that instance and fall back to
 * neutral values while there is none.
 */
#include "config/hotkeys/TZarnoHotkeyActionSettingQmlWrapper.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/KeySequenceText.h"

namespace zarno::config {

namespace {

// Kind 2 of an instance identity is a cumulative object, which shows its count.
constexpr qint32 HotkeyRowCumulativeKind = 2;

} // namespace

// The second key sequence stays empty and the appearance instance null until their setters are
// called.
TZarnoHotkeyActionSettingQmlWrapper::TZarnoHotkeyActionSettingQmlWrapper(
    const TZarnoHotkeyActionSetting& Setting, const QKeySequence& FirstKeySequence)
    : m_Setting(Setting)
    , m_FirstKeySequence(FirstKeySequence)
{
}

TZarnoHotkeyActionSettingQmlWrapper::~TZarnoHotkeyActionSettingQmlWrapper() = default;

void TZarnoHotkeyActionSettingQmlWrapper::setSetting(const TZarnoHotkeyActionSetting& Setting)
{
    // Assigning an equal setting is silent, so QML writing back the value it just read causes no
    // further update.
    if (Setting != m_Setting) {
        m_Setting = Setting;
        Q_EMIT changed();
    }
}

// Emits without comparing, even when the same pointer or null is passed, so the icon properties
// are read again.
void TZarnoHotkeyActionSettingQmlWrapper::setAppearanceInstance(
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance)
{
    m_pInstance = std::move(pInstance);
    Q_EMIT changed();
}

void TZarnoHotkeyActionSettingQmlWrapper::setFirstKeySequence(const QKeySequence& KeySequence)
{
    if (KeySequence != m_FirstKeySequence) {
        m_FirstKeySequence = KeySequence;
        Q_EMIT changed();
    }
}

void TZarnoHotkeyActionSettingQmlWrapper::setSecondKeySequence(const QKeySequence& KeySequence)
{
    if (KeySequence != m_SecondKeySequence) {
        m_SecondKeySequence = KeySequence;
        Q_EMIT changed();
    }
}

QString TZarnoHotkeyActionSettingQmlWrapper::firstHotkeyText() const
{
    return keySequenceDisplayText(m_FirstKeySequence);
}

QString TZarnoHotkeyActionSettingQmlWrapper::secondHotkeyText() const
{
    return keySequenceDisplayText(m_SecondKeySequence);
}

// Sets the field directly and not through the setting's own setChatText, which would also need a
// send flag; the current flag is kept. A non-empty text replaces the object, an empty one leaves
// it.
void TZarnoHotkeyActionSettingQmlWrapper::setChatText(const QString& Text)
{
    TZarnoHotkeyActionSetting Setting = m_Setting;
    Setting.chatText = Text;
    if (!Text.isEmpty()) {
        Setting.useObject = 0;
        Setting.liquidType.reset();
    }
    setSetting(Setting);
}

// A stored value outside the known range is reported as 0, so QML gets an index no higher than
// that of Equip.
int TZarnoHotkeyActionSettingQmlWrapper::useObjectType() const
{
    const int UseType = static_cast<int>(m_Setting.useType);
    return UseType >= 0 && UseType <= static_cast<int>(EHotkeyUseObjectType::Equip) ? UseType : 0;
}

void TZarnoHotkeyActionSettingQmlWrapper::setUseObjectType(int UseType)
{
    TZarnoHotkeyActionSetting Setting = m_Setting;
    // Checks the range before the cast, so a number from QML cannot store an unknown use type. For
    // example, -1 ends up as Use.
    Setting.useType = UseType >= 1 && UseType <= static_cast<int>(EHotkeyUseObjectType::Equip)
        ? static_cast<EHotkeyUseObjectType>(UseType)
        : EHotkeyUseObjectType::Use;
    setSetting(Setting);
}

void TZarnoHotkeyActionSettingQmlWrapper::setSmartModeEnabled(bool Enabled)
{
    TZarnoHotkeyActionSetting Setting = m_Setting;
    Setting.useEquipSmartMode = Enabled;
    setSetting(Setting);
}

void TZarnoHotkeyActionSettingQmlWrapper::setSendAutomatically(bool SendAutomatically)
{
    TZarnoHotkeyActionSetting Setting = m_Setting;
    Setting.sendAutomatically = SendAutomatically;
    setSetting(Setting);
}

// Tests in the same order as the setting's description(), so text and colour refer to the same
// part. Chat text is white when it is sent automatically and grey otherwise.
QColor TZarnoHotkeyActionSettingQmlWrapper::descriptionColor() const
{
    if (isChatText()) {
        return m_Setting.sendAutomatically ? QColor(255, 255, 255) : QColor(175, 175, 175);
    }
    if (isUseObject()) {
        switch (m_Setting.useType) {
        case EHotkeyUseObjectType::Use:
            return QColor(176, 176, 255);
        case EHotkeyUseObjectType::UseOnYourself:
            return QColor(176, 255, 176);
        case EHotkeyUseObjectType::UseOnTarget:
            return QColor(255, 176, 176);
        case EHotkeyUseObjectType::SelectUseTarget:
            return QColor(200, 125, 125);
        case EHotkeyUseObjectType::Equip:
            return QColor(191, 191, 0);
        }
        // Red marks a use type that matches none of the cases, for which description() gives its
        // invalid-type text.
        return QColor(255, 0, 0);
    }
    if (isStaticAction()) {
        return QColor(192, 192, 192);
    }
    if (m_Setting.passiveAbility != 0) {
        // A default-constructed QColor is invalid, meaning no colour is set; the description of a
        // setting with only a passive ability is empty as well.
        return QColor();
    }
    // Reached only by an empty setting.
    return QColor(255, 0, 0);
}

// Reads the id from the instance, not from the setting, so it is 0 until an instance is supplied,
// even if the setting names an object.
uint TZarnoHotkeyActionSettingQmlWrapper::objectID() const
{
    return m_pInstance ? zarno::appearances::objectTypeIdentity(m_pInstance).typeId : 0u;
}

uint TZarnoHotkeyActionSettingQmlWrapper::objectCount() const
{
    if (!m_pInstance) {
        return 1;
    }
    const auto Identity = zarno::appearances::objectTypeIdentity(m_pInstance);
    // A cumulative instance with count 25 gives 25; for another kind the count is ignored and 1 is
    // returned.
    return Identity.kind == HotkeyRowCumulativeKind ? Identity.count : 1u;
}

int TZarnoHotkeyActionSettingQmlWrapper::liquidType() const
{
    return m_pInstance ? zarno::appearances::objectTypeIdentity(m_pInstance).liquidType : 0;
}

int TZarnoHotkeyActionSettingQmlWrapper::hookDirection() const
{
    return m_pInstance ? zarno::appearances::objectTypeIdentity(m_pInstance).hookDirection : 0;
}

} // namespace zarno::config
