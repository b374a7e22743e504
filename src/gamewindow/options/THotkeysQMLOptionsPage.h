#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/EHotkeyUseObjectType.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "config/pages/TOptionPageQMLWrapperBase.h"
#include "gamewindow/options/TActionButtonID.h"
#include "player/tables/ESpell.h"

#include <QKeySequence>
#include <QPointer>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::game {
class TSpellInfoStorage;
}

namespace zarno::gamewindow {
class TAssignObjectActionDialogController;
class TAssignSpellActionDialogController;
class TAssignTextActionDialogController;
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TRecordKeyboardShortcutDialogController;
} // namespace zarno::gamewindow

namespace zarno::input {
class IGameAction;
class TEventFilterManager;
} // namespace zarno::input

namespace zarno::config {

class TZarnoHotkeyActionSettingQmlWrapper;

// The hotkeys page of the options dialog, for its three hotkey categories: edits a copy of the hotkey presets,
// shows the hotkeys of the current preset and chat mode as rows, records keys and assigns actions through the
// assign dialogs. Every edit of a row is committed into the copy at once; the copy reaches the options only when
// the page is written.
class THotkeysQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(EHotkeyMode hotkeyMode READ hotkeyMode NOTIFY hotkeyModeChanged)
    Q_PROPERTY(bool autoSwitchHotkeyPreset READ autoSwitchHotkeyPreset WRITE setAutoSwitchHotkeyPreset NOTIFY
            autoswitchHotkeyPresetChanged)
    Q_PROPERTY(bool chatModeOn READ chatModeOn WRITE setChatModeOn NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QStringList hotkeySetNamesModel READ hotkeySetNamesModel NOTIFY hotkeySetsChanged)
    Q_PROPERTY(int hotkeySetNamesIndex READ hotkeySetNamesIndex WRITE setHotkeySetNamesIndex NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QList<QObject*> hotkeyModel READ hotkeyModel NOTIFY hotkeyListModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY hotkeyListModelChanged)

public:
    enum EHotkeyMode { DefaultHotkeys = 0, ActionButtons = 1, CustomHotkeys = 2 };
    Q_ENUM(EHotkeyMode)

    // Preset names are at most this long (the name dialog's limit).
    static constexpr int MaximumPresetNameLength = 29;

    THotkeysQMLOptionsPage(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem,
        std::shared_ptr<zarno::game::TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager = nullptr, QObject* pParent = nullptr);
    ~THotkeysQMLOptionsPage() override;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;
    void resetCurrentChatModeToDefaults();
    // Removes the assignments of one action bar (1 to 9) from the current preset.
    void clearActionBarMappings(quint8 ActionBar);
    // The dialog copies the controls page's rotation flags here, so that the keys they occupy show at once.
    void setRotationKeys(bool RotateWithCtrl, bool RotateWithShift, bool RotateWithAlt);

    EHotkeyMode hotkeyMode() const { return m_HotkeyMode; }
    void setHotkeyMode(EHotkeyMode Mode);
    bool autoSwitchHotkeyPreset() const { return m_HotkeyOptions.autoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool AutoSwitch);
    bool chatModeOn() const { return m_ChatModeOn; }
    void setChatModeOn(bool ChatModeOn);
    QStringList hotkeySetNamesModel() const { return m_HotkeyOptions.hotkeySetNameList(); }
    int hotkeySetNamesIndex() const { return m_HotkeyOptions.currentHotkeySetIndex(); }
    void setHotkeySetNamesIndex(int Index);
    QList<QObject*> hotkeyModel() const;
    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& Filter);

    const THotkeyOptions& hotkeyOptions() const { return m_HotkeyOptions; }
    // Every row, shown or not, in row order.
    const std::vector<TZarnoHotkeyActionSettingQmlWrapper*>& rows() const { return m_Rows; }

    zarno::gamewindow::TGenericEnterTextDialogController& presetNameDialog() const { return *m_pPresetNameDialog; }
    zarno::gamewindow::TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    zarno::gamewindow::TAssignSpellActionDialogController& assignSpellDialog() const { return *m_pAssignSpellDialog; }
    zarno::gamewindow::TAssignObjectActionDialogController& assignObjectDialog() const
    {
        return *m_pAssignObjectDialog;
    }
    zarno::gamewindow::TAssignTextActionDialogController& assignTextDialog() const { return *m_pAssignTextDialog; }
    zarno::gamewindow::TRecordKeyboardShortcutDialogController& recordDialog() const { return *m_pRecordDialog; }

    // Called from QML: failures are logged, never thrown back.
    Q_INVOKABLE void requestAddPreset();
    Q_INVOKABLE void requestRenameCurrentPreset();
    Q_INVOKABLE void requestCloneCurrentPreset();
    Q_INVOKABLE void requestRemoveCurrentPreset();
    Q_INVOKABLE void requestEditActionForHotkey(int HotkeyActionSettingIndex);
    Q_INVOKABLE void requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex);
    Q_INVOKABLE void requestAddNewCustomHotkey();

Q_SIGNALS:
    void hotkeyModeChanged();
    void autoswitchHotkeyPresetChanged();
    void hotkeySetsChanged();
    void hotkeyListModelChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onMessageDialogConfirmed();
    void onPresetTextEntered(QString EnteredText);
    void onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence);
    void onObjectAssignedToHotkeyAction(zarno::gamewindow::TActionButtonID HotkeyActionSettingIndex,
        zarno::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        zarno::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void onTextAssignedToHotkeyAction(
        zarno::gamewindow::TActionButtonID HotkeyActionSettingIndex, QString Text, bool SendAutomatically);
    void onSpellAssignedToHotkeyAction(
        zarno::gamewindow::TActionButtonID HotkeyActionSettingIndex, zarno::game::ESpell Spell, QString Parameters);

private:
    enum class EPresetCommand { None = 0, Add = 1, Copy = 2, Rename = 3 };

    void rebuild();
    void commit(bool KeepKeylessRows);
    // The position in the row list of the n-th shown row; -1 when there is none.
    int rowPositionOfVisibleRow(int VisibleRow) const;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> makeIconInstance(
        const TZarnoHotkeyActionSetting& Setting) const;
    bool matchesFilter(const TZarnoHotkeyActionSettingQmlWrapper& Row) const;
    void openActionMenu(int RowPosition);
    void clearRowAction(TZarnoHotkeyActionSettingQmlWrapper* pRow);
    void assignSetting(
        zarno::gamewindow::TActionButtonID RowPosition, const TZarnoHotkeyActionSetting& Setting, bool RenewIcon);
    void showPresetNameDialog(
        const char* CaptionId, const char* DescriptionId, const QString& Text, EPresetCommand Command);
    // Runs Step and logs what it throws: these paths are entered from QML and from dialog signals.
    template <typename TStep> void guarded(const char* Operation, TStep&& Step);

    QQmlEngine* m_pQmlEngine = nullptr;
    std::shared_ptr<zarno::game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    EHotkeyMode m_HotkeyMode = DefaultHotkeys;
    zarno::gamewindow::TGenericEnterTextDialogController* m_pPresetNameDialog = nullptr;
    zarno::gamewindow::TMessageDialogController* m_pMessageDialog = nullptr;
    zarno::gamewindow::TAssignSpellActionDialogController* m_pAssignSpellDialog = nullptr;
    zarno::gamewindow::TAssignObjectActionDialogController* m_pAssignObjectDialog = nullptr;
    zarno::gamewindow::TAssignTextActionDialogController* m_pAssignTextDialog = nullptr;
    zarno::gamewindow::TRecordKeyboardShortcutDialogController* m_pRecordDialog = nullptr;
    THotkeyOptions m_HotkeyOptions;
    std::vector<TZarnoHotkeyActionSettingQmlWrapper*> m_Rows;
    QString m_NameFilter;
    bool m_ChatModeOn = true;
    bool m_RotateWithAlt = false;
    bool m_RotateWithShift = false;
    bool m_RotateWithCtrl = false;
    // A rebuild deletes rows, so the recorded row is watched rather than trusted.
    QPointer<TZarnoHotkeyActionSettingQmlWrapper> m_pRecordedRow;
    EPresetCommand m_PendingPresetCommand = EPresetCommand::None;
    bool m_DeleteConfirmationPending = false;
};

} // namespace zarno::config
