/*
 * Presents control settings to QML in the form its widgets need: switches as bound members,
 * schemes as list positions, and the drag setting inverted. The members keep the option values
 * themselves, so conversion happens in the getters and setters and not during load or write. List
 * models and the default delay are CONSTANT properties, while the others announce themselves
 * through changed.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

#include "config/hotkeys/ControlAndLootSchemes.h"

namespace zarno::config {

// The controls page: mouse control and loot scheme, keyboard delay, rotation keys and dragging stacks.
class TControlsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool useDefaultKeyboardDelay MEMBER m_UseDefaultKeyboardDelay NOTIFY changed)
    Q_PROPERTY(bool rotateWithAlt MEMBER m_RotateWithAlt NOTIFY changed)
    Q_PROPERTY(bool rotateWithCtrl MEMBER m_RotateWithCtrl NOTIFY changed)
    Q_PROPERTY(bool rotateWithShift MEMBER m_RotateWithShift NOTIFY changed)
    Q_PROPERTY(uint keyboardDelayMillis MEMBER m_KeyboardDelayMillis NOTIFY changed)
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT)
    Q_PROPERTY(uint defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT)
    Q_PROPERTY(uint controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(uint lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed)
    Q_PROPERTY(bool ctrlToDragStacks READ ctrlToDragStacks WRITE setCtrlToDragStacks NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

    // CONSTANT promises QML the same value for the life of the object, so later differences in
    // these lists would not be picked up by existing bindings.
    QStringList controlSchemeListModel() const;
    QStringList lootSchemeListModel() const;
    // A fixed figure for display; it neither reads nor sets m_KeyboardDelayMillis.
    uint defaultKeyboardDelayMillis() const { return 250; }
    // Positions outside the three-entry lists (a combo box that resets itself writes -1) are logged and
    // ignored: nothing may be thrown back into QML.
    uint controlSchemeIndex() const;
    void setControlSchemeIndex(uint Index);
    uint lootSchemeIndex() const;
    void setLootSchemeIndex(uint Index);
    // The option says what a plain drag does, the property what Ctrl is for: if a plain drag moves
    // all, Ctrl is not needed and this is false.
    bool ctrlToDragStacks() const { return !m_DragAndDropDefaultActionIsMoveAll; }
    void setCtrlToDragStacks(bool CtrlToDragStacks);
    // For C++ callers: the properties with these names are bound by MEMBER and do not pass through
    // the getters.
    bool rotateWithAlt() const { return m_RotateWithAlt; }
    bool rotateWithCtrl() const { return m_RotateWithCtrl; }
    bool rotateWithShift() const { return m_RotateWithShift; }

Q_SIGNALS:
    void changed();

private:
    static const TBoolRows<TControlsQMLOptionsPage>& boolRows();
    static const TUIntRows<TControlsQMLOptionsPage>& uintRows();

    bool m_UseDefaultKeyboardDelay = false;
    bool m_RotateWithAlt = false;
    bool m_RotateWithCtrl = false;
    bool m_RotateWithShift = false;
    uint m_KeyboardDelayMillis = 0;
    // A valid enumerator until the first load, so the index getter has a scheme to look up.
    EControlScheme m_ControlScheme = EControlScheme::Classic;
    ELootScheme m_LootScheme = ELootScheme::Right;
    bool m_DragAndDropDefaultActionIsMoveAll = false;
};

} // namespace zarno::config
