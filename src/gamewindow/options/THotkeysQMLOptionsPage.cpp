/*
 * Edits a working copy of the hotkey options and presents one preset and chat mode of it as rows
 * for QML. rebuild() turns bindings into rows, and commit() turns rows back into bindings. Edits
 * to a row's key or action are committed at once, so a later rebuild for another filter, mode or
 * preset keeps them; the client options change only in writeToClientOptions(). The assign dialogs
 * carry a position in m_Rows as their button id and report back through signals, while slots run
 * inside guarded() so that a failure is logged.
 */
#include "gamewindow/options/THotkeysQMLOptionsPage.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "config/ConfigLogging.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/BuiltInHotkeyOptions.h"
#include "config/hotkeys/KeySequenceText.h"
#include "config/hotkeys/StaticActionTable.h"
#include "config/hotkeys/TZarnoHotkeyActionSettingQmlWrapper.h"
#include "gamewindow/options/TAssignObjectActionDialogController.h"
#include "gamewindow/options/TAssignSpellActionDialogController.h"
#include "gamewindow/options/TAssignTextActionDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "player/TSpellInfoStorage.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace zarno::config {

namespace {

using TRow = TZarnoHotkeyActionSettingQmlWrapper;

// The chat text of a hotkey binding is limited to this many characters; the options reader skips longer ones.
constexpr int HotkeyPageMaximumChatTextLength = 255;

// Row groups in display order: custom hotkeys, action-button triggers, other static actions.
enum class EHotkeyRowGroup { Custom = 0, ActionButton = 1, Static = 2 };

// What rebuild() needs to sort a row; custom rows leave the description empty because they are
// ordered by their keys.
struct THotkeyRowSortKey
{
    EHotkeyRowGroup group;
    QString description;
    TRow* pRow;
};

// Orders by group first, then static and action-button rows by description and custom rows by
// first and second key.
bool hotkeyRowLess(const THotkeyRowSortKey& Left, const THotkeyRowSortKey& Right)
{
    if (Left.group != Right.group) {
        return Left.group < Right.group;
    }
    if (Left.group != EHotkeyRowGroup::Custom) {
        return Left.description < Right.description;
    }
    const QKeySequence& LeftFirst = Left.pRow->firstKeySequence();
    const QKeySequence& RightFirst = Right.pRow->firstKeySequence();
    // Exactly one of the two has no first key, and the one with a key goes first: F1 against empty
    // gives true, empty against F1 gives false.
    if (LeftFirst.isEmpty() != RightFirst.isEmpty()) {
        return RightFirst.isEmpty();
    }
    if (customHotkeyKeySequenceLess(LeftFirst, RightFirst)) {
        return true;
    }
    // Neither first key being less than the other means they are equal, and only then do the
    // second keys decide.
    if (customHotkeyKeySequenceLess(RightFirst, LeftFirst)) {
        return false;
    }
    return customHotkeyKeySequenceLess(Left.pRow->secondKeySequence(), Right.pRow->secondKeySequence());
}

// Custom rows are found again by their whole setting; this key orders settings so that a large preset does not
// compare every binding with every row.
auto hotkeyPageSettingKey(const TZarnoHotkeyActionSetting& Setting)
{
    // The action is left out because only bindings without one are looked up with this key. A
    // field missing here would let two different custom settings fall into one row.
    return std::make_tuple(Setting.chatText, Setting.sendAutomatically, static_cast<int>(Setting.useType),
        Setting.useObject, Setting.liquidType, Setting.upgradeTier, Setting.useEquipSmartMode, Setting.passiveAbility);
}

using THotkeyPageSettingKey = decltype(hotkeyPageSettingKey(TZarnoHotkeyActionSetting()));

bool isActionButtonTrigger(const std::shared_ptr<zarno::input::IGameAction>& pAction)
{
    return pAction && pAction->type() == zarno::input::TGameActionActionButtonTriggered::Type;
}

} // namespace

// Runs the step and logs a std::exception instead of letting it leave a slot, which Qt does not
// support. Changes made before the exception are not undone.
template <typename TStep> void THotkeysQMLOptionsPage::guarded(const char* Operation, TStep&& Step)
{
    try {
        Step();
    } catch (const std::exception& Error) {
        qCWarning(lcConfig) << "Hotkeys page:" << Operation << "failed:" << Error.what();
    }
}

// The dialogs are children of the page and are deleted with it. The shared pointers are moved into
// members first, so the body has to use the members: the moved-from parameters are empty by then.
THotkeysQMLOptionsPage::THotkeysQMLOptionsPage(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem,
    std::shared_ptr<zarno::game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager, QObject* pParent)
    : TOptionPageQMLWrapperBase(pParent)
    , m_pQmlEngine(pQmlEngine)
    , m_pSpellInfoStorage(std::move(pSpellInfoStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
    using namespace zarno::gamewindow;
    m_pPresetNameDialog = new TGenericEnterTextDialogController(pQmlEngine, pDialogParentItem, this);
    m_pMessageDialog = new TMessageDialogController(pQmlEngine, pDialogParentItem, this);
    // The assign dialogs serve rows here, not an action bar, so they get no bar number and their
    // bar target is switched off below.
    constexpr quint8 NoBar = TAssignActionDialogControllerBase::NoActionBar;
    m_pAssignSpellDialog
        = new TAssignSpellActionDialogController(m_pSpellInfoStorage.get(), NoBar, pQmlEngine, pDialogParentItem, this);
    m_pAssignObjectDialog = new TAssignObjectActionDialogController(NoBar, pQmlEngine, pDialogParentItem, this);
    m_pAssignTextDialog = new TAssignTextActionDialogController(NoBar, pQmlEngine, pDialogParentItem, this);
    m_pRecordDialog = new TRecordKeyboardShortcutDialogController(
        std::move(pEventFilterManager), pQmlEngine, pDialogParentItem, this);

    connect(m_pPresetNameDialog, &TGenericEnterTextDialogController::textEntered, this,
        &THotkeysQMLOptionsPage::onPresetTextEntered);
    connect(m_pMessageDialog, &TMessageDialogController::acceptClicked, this,
        &THotkeysQMLOptionsPage::onMessageDialogConfirmed);
    connect(m_pAssignObjectDialog, &TAssignObjectActionDialogController::publishGameAction, this,
        &THotkeysQMLOptionsPage::publishGameAction);
    connect(m_pAssignObjectDialog, &TAssignObjectActionDialogController::requestAssignObject, this,
        &THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction);
    connect(m_pAssignTextDialog, &TAssignTextActionDialogController::requestAssignText, this,
        &THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction);
    connect(m_pAssignSpellDialog, &TAssignSpellActionDialogController::requestAssignSpell, this,
        &THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction);
    connect(m_pRecordDialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
        &THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting);
    m_pAssignObjectDialog->setAppearanceInstanceFactory(m_pAppearanceInstanceFactory);
    m_pAssignSpellDialog->setShowActionBarTarget(false);
    m_pAssignObjectDialog->setShowActionBarTarget(false);
    m_pAssignTextDialog->setShowActionBarTarget(false);
}

// Cuts the connections before the rows go. The dialogs are deleted later, by the QObject base, and
// must not call into a page that is already partly destroyed.
THotkeysQMLOptionsPage::~THotkeysQMLOptionsPage()
{
    disconnect();
    for (QObject* pDialog : std::initializer_list<QObject*> { m_pPresetNameDialog, m_pMessageDialog,
             m_pAssignSpellDialog, m_pAssignObjectDialog, m_pAssignTextDialog, m_pRecordDialog }) {
        pDialog->disconnect(this);
    }
    // m_Rows is emptied before the rows are deleted, so hotkeyModel() can no longer return them.
    std::vector<TRow*> OldRows;
    OldRows.swap(m_Rows);
    Q_EMIT hotkeyListModelChanged();
    qDeleteAll(OldRows);
}

// Takes a fresh working copy of the options and drops what belonged to the earlier session, namely
// the filter text and the row waiting for a key, before the rows are built.
void THotkeysQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    m_HotkeyOptions = Options.getHotkeyOptions();
    m_ChatModeOn = Options.getChatOptions().chatModeOn;
    m_RotateWithAlt = Options.getBoolOption(rotateWithAlt);
    m_RotateWithShift = Options.getBoolOption(rotateWithShift);
    m_RotateWithCtrl = Options.getBoolOption(rotateWithCtrl);
    m_pAssignObjectDialog->setClientSettingSmoothFiltering(Options.getIntOption(antialiasingMode) == 1);
    m_NameFilter.clear();
    m_pRecordedRow = nullptr;
    rebuild();
}

// Stores the rows without the keyless ones and then rebuilds, so that custom rows dropped from the
// options also leave the list.
void THotkeysQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    commit(false);
    Options.setHotkeyOptions(m_HotkeyOptions);
    rebuild();
}

// Only remembered here; the values matter when a key is recorded next, as they take part in the
// occupied keys.
void THotkeysQMLOptionsPage::setRotationKeys(bool RotateWithCtrl, bool RotateWithShift, bool RotateWithAlt)
{
    m_RotateWithCtrl = RotateWithCtrl;
    m_RotateWithShift = RotateWithShift;
    m_RotateWithAlt = RotateWithAlt;
}

// The mode decides which rows are visible, not which exist, but visibility is worked out only in
// rebuild().
void THotkeysQMLOptionsPage::setHotkeyMode(EHotkeyMode Mode)
{
    if (Mode == m_HotkeyMode) {
        return;
    }
    m_HotkeyMode = Mode;
    Q_EMIT hotkeyModeChanged();
    rebuild();
}

void THotkeysQMLOptionsPage::setAutoSwitchHotkeyPreset(bool AutoSwitch)
{
    if (AutoSwitch != m_HotkeyOptions.autoSwitchHotkeyPreset) {
        m_HotkeyOptions.autoSwitchHotkeyPreset = AutoSwitch;
        Q_EMIT autoswitchHotkeyPresetChanged();
    }
}

// A preset keeps separate bindings for chat mode on and off, so the rows are rebuilt from the
// other list.
void THotkeysQMLOptionsPage::setChatModeOn(bool ChatModeOn)
{
    if (ChatModeOn == m_ChatModeOn) {
        return;
    }
    m_ChatModeOn = ChatModeOn;
    Q_EMIT hotkeySetsChanged();
    rebuild();
}

void THotkeysQMLOptionsPage::setHotkeySetNamesIndex(int Index)
{
    // The position already shown is ignored, which stops a combo box that writes its index back
    // from starting another rebuild.
    if (Index == hotkeySetNamesIndex()) {
        return;
    }
    if (Index < 0 || Index >= m_HotkeyOptions.hotkeySetNameList().size()) {
        // A combo box that loses its model writes -1.
        qCDebug(lcConfig) << "Hotkeys page: ignoring preset position" << Index;
        return;
    }
    m_HotkeyOptions.setCurrentHotkeySetIndex(Index);
    Q_EMIT hotkeySetsChanged();
    rebuild();
}

// QML sees visible rows only, so its row numbers differ from positions in m_Rows;
// rowPositionOfVisibleRow() translates them back.
QList<QObject*> THotkeysQMLOptionsPage::hotkeyModel() const
{
    QList<QObject*> Model;
    for (TRow* pRow : m_Rows) {
        if (pRow->isVisible()) {
            Model.append(pRow);
        }
    }
    return Model;
}

void THotkeysQMLOptionsPage::setNameFilter(const QString& Filter)
{
    if (Filter != m_NameFilter) {
        m_NameFilter = Filter;
        rebuild();
    }
}

// The filter text may occur in the description or in the text of either key, regardless of case.
// An empty filter matches all rows.
bool THotkeysQMLOptionsPage::matchesFilter(const TRow& Row) const
{
    return m_NameFilter.isEmpty() || Row.descriptionText().contains(m_NameFilter, Qt::CaseInsensitive)
        || Row.firstHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive)
        || Row.secondHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive);
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> THotkeysQMLOptionsPage::makeIconInstance(
    const TZarnoHotkeyActionSetting& Setting) const
{
    // No object or no factory simply means no icon.
    if (Setting.useObject == 0 || !m_pAppearanceInstanceFactory) {
        return nullptr;
    }
    // The icon is decoration: an object whose type cannot be drawn leaves the row without one.
    try {
        // The liquid type is tested first and wins if a setting also has an upgrade tier.
        if (Setting.hasLiquidType()) {
            return m_pAppearanceInstanceFactory->createLiquidObject(
                Setting.useObject, static_cast<zarno::appearances::ELiquidType>(*Setting.liquidType), {});
        }
        if (Setting.hasUpgradeTier()) {
            return m_pAppearanceInstanceFactory->createUpgradeableObject(Setting.useObject, *Setting.upgradeTier, {});
        }
        return m_pAppearanceInstanceFactory->createObject(Setting.useObject, {}, {});
    } catch (const std::exception& Error) {
        qCWarning(lcConfig) << "Hotkeys page: no icon for object" << Setting.useObject << Error.what();
        return nullptr;
    }
}

// Replaces all rows with new ones made from the current preset and chat mode. Hidden rows are
// created too, because commit() clears the bindings and writes them anew from m_Rows: a row left
// out here would lose its keys at the next edit.
void THotkeysQMLOptionsPage::rebuild()
{
    THotkeyBindingList Bindings;
    // A missing preset or chat mode leaves the list empty, and the static rows then appear without
    // keys.
    const auto Set = m_HotkeyOptions.hotkeySets.find(m_HotkeyOptions.currentHotkeySetName);
    if (Set != m_HotkeyOptions.hotkeySets.end()) {
        const auto List = Set->second.bindings.find(m_ChatModeOn);
        if (List != Set->second.bindings.end()) {
            Bindings = List->second;
        }
    }

    // Keys of the static actions, gathered in one pass: a binding belongs to a static row only when its setting
    // is the bare action.
    std::map<QString, std::vector<QKeySequence>> StaticKeys;
    for (const THotkeyBinding& Binding : Bindings) {
        if (Binding.actionSetting.action.isEmpty()) {
            continue;
        }
        // A setting with nothing but the action filled in; comparing with it rejects a binding
        // that carries anything more.
        TZarnoHotkeyActionSetting Bare;
        Bare.action = Binding.actionSetting.action;
        if (Binding.actionSetting == Bare) {
            StaticKeys[Bare.action].push_back(Binding.keySequence);
        }
    }

    std::vector<THotkeyRowSortKey> NewRows;
    // Each static action gets a row even if no key is bound to it, so that one can be assigned.
    if (const std::shared_ptr<const TStaticActionTable> pTable = staticActionTable()) {
        for (const auto& [Action, pGameAction] : *pTable) {
            TZarnoHotkeyActionSetting Setting;
            Setting.action = Action;
            auto* pRow = new TRow(Setting, QKeySequence());
            const auto Keys = StaticKeys.find(Action);
            if (Keys != StaticKeys.end()) {
                // The first two keys found, in binding order, fill the two slots of the row.
                pRow->setFirstKeySequence(Keys->second.at(0));
                if (Keys->second.size() > 1) {
                    pRow->setSecondKeySequence(Keys->second.at(1));
                }
            }
            const bool ActionButton = isActionButtonTrigger(pGameAction);
            const EHotkeyMode RowMode = ActionButton ? ActionButtons : DefaultHotkeys;
            // Comes after the keys are set, because the filter also searches their texts.
            pRow->setVisible(RowMode == m_HotkeyMode && matchesFilter(*pRow));
            NewRows.push_back({ ActionButton ? EHotkeyRowGroup::ActionButton : EHotkeyRowGroup::Static,
                pRow->descriptionText(), pRow });
        }
    }

    std::map<THotkeyPageSettingKey, TRow*> CustomRows;
    for (const THotkeyBinding& Binding : Bindings) {
        if (!Binding.actionSetting.action.isEmpty()) {
            continue;
        }
        const auto Key = hotkeyPageSettingKey(Binding.actionSetting);
        const auto Existing = CustomRows.find(Key);
        // The setting already has a row, so this binding supplies its second key: two bindings of
        // the same text to F1 and F2 become one row showing both.
        if (Existing != CustomRows.end()) {
            Existing->second->setSecondKeySequence(Binding.keySequence);
            continue;
        }
        auto* pRow = new TRow(Binding.actionSetting, Binding.keySequence);
        if (Binding.actionSetting.useObject != 0) {
            pRow->setAppearanceInstance(makeIconInstance(Binding.actionSetting));
        }
        CustomRows.emplace(Key, pRow);
        NewRows.push_back({ EHotkeyRowGroup::Custom, QString(), pRow });
    }
    // Visibility of custom rows is decided once their second keys are known, since the filter reads them.
    for (const auto& [Key, pRow] : CustomRows) {
        pRow->setVisible(m_HotkeyMode == CustomHotkeys && matchesFilter(*pRow));
    }

    // A stable sort keeps rows that compare equal in the order they were created, so they do not
    // change places between rebuilds.
    std::stable_sort(NewRows.begin(), NewRows.end(), &hotkeyRowLess);
    std::vector<TRow*> Rows;
    Rows.reserve(NewRows.size());
    for (const THotkeyRowSortKey& Row : NewRows) {
        Rows.push_back(Row.pRow);
    }
    // After the swap m_Rows holds the new rows and Rows the old ones, so the signal already
    // delivers the new list.
    Rows.swap(m_Rows);
    Q_EMIT hotkeyListModelChanged();
    // Deleted only now, so that QML never holds a deleted row.
    qDeleteAll(Rows);
}

// Writes the rows over the bindings of the current preset and chat mode. With KeepKeylessRows a
// row without keys is stored under an empty key sequence, so that a later rebuild() can find it;
// without it such a row is left out.
void THotkeysQMLOptionsPage::commit(bool KeepKeylessRows)
{
    const QString& SetName = m_HotkeyOptions.currentHotkeySetName;
    m_HotkeyOptions.clearBindings(SetName, m_ChatModeOn);
    for (const TRow* pRow : m_Rows) {
        const TZarnoHotkeyActionSetting& Setting = pRow->setting();
        // An empty setting would bind a key to nothing, so the row is skipped along with its keys.
        if (Setting.isEmpty()) {
            continue;
        }
        if (!pRow->firstKeySequence().isEmpty()) {
            m_HotkeyOptions.setKeyBinding(SetName, m_ChatModeOn, pRow->firstKeySequence(), Setting);
        }
        if (!pRow->secondKeySequence().isEmpty()) {
            m_HotkeyOptions.setKeyBinding(SetName, m_ChatModeOn, pRow->secondKeySequence(), Setting);
        }
        if (pRow->firstKeySequence().isEmpty() && pRow->secondKeySequence().isEmpty() && KeepKeylessRows) {
            m_HotkeyOptions.setKeyBinding(SetName, m_ChatModeOn, QKeySequence(), Setting);
        }
    }
}

// Translates a row number from QML into a position in m_Rows, or -1 if there is no such row.
int THotkeysQMLOptionsPage::rowPositionOfVisibleRow(int VisibleRow) const
{
    if (VisibleRow < 0) {
        return -1;
    }
    int Seen = 0;
    for (size_t Position = 0; Position < m_Rows.size(); ++Position) {
        // Seen grows only on visible rows, as a hidden one ends the condition early. With hidden,
        // visible, visible and VisibleRow 1, position 1 raises Seen to 1 and position 2 is
        // returned.
        if (m_Rows[Position]->isVisible() && Seen++ == VisibleRow) {
            return static_cast<int>(Position);
        }
    }
    return -1;
}

void THotkeysQMLOptionsPage::requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    guarded("requestEnterNewHotkeyForAction", [&] {
        const int Position = rowPositionOfVisibleRow(HotkeyActionSettingIndex);
        // Slot 0 is the first key and slot 1 the second; other values are ignored.
        if (Position < 0 || (KeySequenceIndex != 0 && KeySequenceIndex != 1)) {
            return;
        }
        TRow* pRow = m_Rows[Position];
        // Remembered because the dialog's signal brings only the new key, not the row it is for.
        m_pRecordedRow = pRow;
        const QKeySequence Replaced = KeySequenceIndex == 0 ? pRow->firstKeySequence() : pRow->secondKeySequence();
        const QSet<QKeySequence> OccupiedSet = m_HotkeyOptions.occupiedKeySequences(
            m_HotkeyOptions.currentHotkeySetName, m_ChatModeOn, m_RotateWithCtrl, m_RotateWithShift, m_RotateWithAlt);
        std::set<QKeySequence> Occupied(OccupiedSet.begin(), OccupiedSet.end());
        // The key being replaced must not count as taken, or entering it again would conflict with
        // the row itself.
        Occupied.erase(Replaced);
        m_pRecordDialog->showDialog(
            m_ChatModeOn, pRow->setting().isMovementAction(), Replaced, pRow->descriptionText(), Occupied);
    });
}

// Puts the recorded key into the slot whose key was being replaced and takes it away from other
// places, so a key stays on one row. An empty sequence clears the slot and leaves the other rows
// alone.
void THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence)
{
    guarded("recording a key", [&] {
        TRow* pRow = m_pRecordedRow;
        if (pRow == nullptr) {
            return;
        }
        const QKeySequence Current = m_pRecordDialog->currentKeySequence();
        // Decided before the loop, which may clear this very row. If F1 is recorded again over F1,
        // the loop empties the slot and only this flag puts the key back.
        const bool ReplacesFirst = pRow->firstKeySequence() == Current;
        const bool ReplacesSecond = pRow->secondKeySequence() == Current;
        if (!NewKeySequence.isEmpty()) {
            // Hidden rows are searched too, since their keys belong to the same bindings. With F1
            // and F2 on one row, recording F2 over F1 clears the second slot and leaves F2 in the
            // first.
            for (TRow* pOther : m_Rows) {
                if (pOther->firstKeySequence() == NewKeySequence) {
                    pOther->setFirstKeySequence(QKeySequence());
                }
                if (pOther->secondKeySequence() == NewKeySequence) {
                    pOther->setSecondKeySequence(QKeySequence());
                }
            }
        }
        // If both slots match, as when both are empty, the first one is filled.
        if (ReplacesFirst) {
            pRow->setFirstKeySequence(NewKeySequence);
        } else if (ReplacesSecond) {
            pRow->setSecondKeySequence(NewKeySequence);
        } else {
            return;
        }
        // Rows left without a key are kept, so an action that just lost its key does not vanish
        // from the list.
        commit(true);
    });
}

void THotkeysQMLOptionsPage::requestEditActionForHotkey(int HotkeyActionSettingIndex)
{
    guarded("requestEditActionForHotkey", [&] { openActionMenu(rowPositionOfVisibleRow(HotkeyActionSettingIndex)); });
}

void THotkeysQMLOptionsPage::requestAddNewCustomHotkey()
{
    // -1 stands for no existing row, and the assignment then creates one.
    guarded("requestAddNewCustomHotkey", [&] { openActionMenu(-1); });
}

// Fills the shared context menu with entries to assign or edit a spell, object or text, plus one
// to clear when there is something to clear. A negative position starts from an empty setting.
void THotkeysQMLOptionsPage::openActionMenu(int RowPosition)
{
    const std::shared_ptr<zarno::gamewindow::TContextMenuController> pMenu
        = zarno::gamewindow::TContextMenuController::instance();
    if (!pMenu) {
        qCWarning(lcConfig) << "Hotkeys page: no context menu to edit a hotkey with";
        return;
    }
    TRow* pRow = RowPosition >= 0 ? m_Rows[RowPosition] : nullptr;
    // Copied because the entries fire later, when the row may have been replaced by a rebuild.
    const TZarnoHotkeyActionSetting Setting = pRow ? pRow->setting() : TZarnoHotkeyActionSetting();
    // The dialogs hand this id back unchanged, and assignSetting() reads it as a position in
    // m_Rows.
    const auto ButtonId = static_cast<zarno::gamewindow::TActionButtonID>(RowPosition);
    std::pair<zarno::game::ESpell, QString> Spell { 0, QString() };
    if (!Setting.chatText.isEmpty() && m_pSpellInfoStorage) {
        // A spell is stored as plain chat text, so it has to be recognised again from its formula;
        // 0 means the text is not a spell.
        Spell = m_pSpellInfoStorage->parseSpellFormula(Setting.chatText);
    }
    const bool HasSpell = Spell.first != 0;
    const bool HasObject = Setting.useObject != 0;
    // Spell and text exclude each other: text that was parsed as a spell is offered for editing
    // only under the spell entry.
    const bool HasText = !Setting.chatText.isEmpty() && !HasSpell;
    const auto entryText = [](bool Has, const char* KindId) {
        // The kind is inserted into the translated sentence, so one pair of texts serves all three
        // entries.
        return qtTrId(Has ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(KindId));
    };

    // The menu is a shared instance, so entries from its previous use have to go first.
    pMenu->clearEntries();
    connect(pMenu->addEntry(entryText(HasSpell, "actionbar_contextmenu_spell")),
        &zarno::gamewindow::TContextMenuEntryItem::triggered, this, [this, ButtonId, HasSpell, Spell] {
            if (HasSpell) {
                m_pAssignSpellDialog->openWithAction(ButtonId, Spell.first, Spell.second);
            } else {
                m_pAssignSpellDialog->openForButton(ButtonId);
            }
        });
    connect(pMenu->addEntry(entryText(HasObject, "actionbar_contextmenu_object")),
        &zarno::gamewindow::TContextMenuEntryItem::triggered, this, [this, ButtonId, Setting] {
            if (Setting.useObject == 0) {
                m_pAssignObjectDialog->openForButton(ButtonId);
                return;
            }
            zarno::appearances::TObjectAppearanceInstanceTypeID Object;
            Object.typeId = Setting.useObject;
            if (Setting.hasLiquidType()) {
                // Kind 1 goes with a liquid type and kind 4 with an upgrade tier;
                // onObjectAssignedToHotkeyAction() tests the same two numbers on the way back.
                Object.kind = 1;
                Object.liquidType = *Setting.liquidType;
            } else if (Setting.hasUpgradeTier()) {
                Object.kind = 4;
                Object.upgradeTier = *Setting.upgradeTier;
            }
            // The dialog starts with smart mode off whatever the row stored; the player switches it on there.
            m_pAssignObjectDialog->openWithObject(ButtonId, Object, Setting.useType, false, false);
        });
    connect(pMenu->addEntry(entryText(HasText, "actionbar_contextmenu_text")),
        &zarno::gamewindow::TContextMenuEntryItem::triggered, this, [this, ButtonId, Setting] {
            if (Setting.chatText.isEmpty()) {
                m_pAssignTextDialog->openForButton(ButtonId);
            } else {
                m_pAssignTextDialog->openWithAction(ButtonId, Setting.chatText, Setting.sendAutomatically);
            }
        });
    if (HasSpell || HasObject || HasText) {
        pMenu->addSeparator();
        // Becomes null if the row is deleted while the menu is open, and clearRowAction() then
        // does nothing.
        QPointer<TRow> pWatchedRow = pRow;
        connect(pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action")),
            &zarno::gamewindow::TContextMenuEntryItem::triggered, this,
            [this, pWatchedRow] { guarded("clearing a hotkey", [&] { clearRowAction(pWatchedRow); }); });
    }
    pMenu->show();
}

// Removes a row together with its bindings. Rows no longer in m_Rows are ignored.
void THotkeysQMLOptionsPage::clearRowAction(TRow* pRow)
{
    const auto Found = std::find(m_Rows.begin(), m_Rows.end(), pRow);
    if (pRow == nullptr || Found == m_Rows.end()) {
        return;
    }
    // Taken out before the commit, which would otherwise write its bindings again.
    m_Rows.erase(Found);
    commit(true);
    rebuild();
    // rebuild() deletes only rows it finds in m_Rows, so this one needs its own deletion, put off
    // until control returns to the event loop.
    pRow->deleteLater();
}

// Common end of the three assign slots: puts the setting into an existing row or a new one and
// commits it. An existing row keeps its keys.
void THotkeysQMLOptionsPage::assignSetting(
    zarno::gamewindow::TActionButtonID RowPosition, const TZarnoHotkeyActionSetting& Setting, bool RenewIcon)
{
    TRow* pRow = nullptr;
    // Positions at or past the end mean a new row; a new hotkey arrives here with the id cast from
    // -1.
    const bool Create = RowPosition >= m_Rows.size();
    if (Create) {
        pRow = new TRow(TZarnoHotkeyActionSetting(), QKeySequence());
        m_Rows.push_back(pRow);
    } else {
        pRow = m_Rows[RowPosition];
    }
    pRow->setSetting(Setting);
    if (RenewIcon) {
        pRow->setAppearanceInstance(makeIconInstance(Setting));
    }
    // Keyless rows have to be kept: a new row has no key yet and would be missing from the
    // bindings that the rebuild reads.
    commit(true);
    // A new row needs its sorted place and its visibility, which only a rebuild works out; the
    // temporary row is replaced in the process. An edited row stays where it is.
    if (Create) {
        rebuild();
    }
}

// Turns spell and parameters into the text that casts it and stores that as chat text sent at
// once.
void THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction(
    zarno::gamewindow::TActionButtonID HotkeyActionSettingIndex, zarno::game::ESpell Spell, QString Parameters)
{
    guarded("assigning a spell", [&] {
        TZarnoHotkeyActionSetting Setting;
        const QString Text = m_pSpellInfoStorage ? m_pSpellInfoStorage->spellFormula(Spell, Parameters) : QString();
        // Cut like typed text, so a formula of 300 characters would keep its first 255.
        Setting.setChatText(Text.left(HotkeyPageMaximumChatTextLength), true);
        assignSetting(HotkeyActionSettingIndex, Setting, false);
    });
}

// Stores the text with the player's choice of sending it at once or not, limited to the length the
// options reader accepts.
void THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction(
    zarno::gamewindow::TActionButtonID HotkeyActionSettingIndex, QString Text, bool SendAutomatically)
{
    guarded("assigning a text", [&] {
        if (Text.size() > HotkeyPageMaximumChatTextLength) {
            // A longer text would make the options file unreadable for this binding; keep what fits.
            qCInfo(lcConfig) << "Hotkeys page: chat text of" << Text.size() << "characters cut to"
                             << HotkeyPageMaximumChatTextLength;
        }
        TZarnoHotkeyActionSetting Setting;
        Setting.setChatText(Text.left(HotkeyPageMaximumChatTextLength), SendAutomatically);
        assignSetting(HotkeyActionSettingIndex, Setting, false);
    });
}

// Builds the setting that fits the kind of object, with liquid type, with upgrade tier or plain,
// and then adds how it is used.
void THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction(zarno::gamewindow::TActionButtonID HotkeyActionSettingIndex,
    zarno::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
    zarno::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode)
{
    guarded("assigning an object", [&] {
        const auto& Object = ObjectAppearanceInstanceTypeID;
        TZarnoHotkeyActionSetting Setting;
        if (Object.kind == 1) {
            Setting.setUseObjectWithLiquidType(Object.typeId, Object.liquidType);
        } else if (Object.kind == 4) {
            Setting.setUseObjectWithUpgradeTier(Object.typeId, Object.upgradeTier);
        } else {
            Setting.setUseObject(Object.typeId);
        }
        Setting.useType = UseObjectType;
        Setting.useEquipSmartMode = UseEquipSmartMode;
        // The object may have changed, so its icon is made anew.
        assignSetting(HotkeyActionSettingIndex, Setting, true);
    });
}

// The dialog returns only a text, so the command is stored here for onPresetTextEntered() to know
// what the name is for.
void THotkeysQMLOptionsPage::showPresetNameDialog(
    const char* CaptionId, const char* DescriptionId, const QString& Text, EPresetCommand Command)
{
    m_PendingPresetCommand = Command;
    m_pPresetNameDialog->setCaption(qtTrId(CaptionId));
    m_pPresetNameDialog->setDescription(qtTrId(DescriptionId));
    m_pPresetNameDialog->setMaxInputLength(MaximumPresetNameLength);
    m_pPresetNameDialog->showWithText(Text);
}

void THotkeysQMLOptionsPage::requestAddPreset()
{
    guarded("requestAddPreset", [&] {
        showPresetNameDialog("add_hokey_preset_caption", "new_hokey_preset_name", QString(), EPresetCommand::Add);
    });
}

void THotkeysQMLOptionsPage::requestCloneCurrentPreset()
{
    guarded("requestCloneCurrentPreset", [&] {
        showPresetNameDialog("copy_hokey_preset_caption", "new_hokey_preset_name", QString(), EPresetCommand::Copy);
    });
}

void THotkeysQMLOptionsPage::requestRenameCurrentPreset()
{
    guarded("requestRenameCurrentPreset", [&] {
        // Renaming starts with the present name in the input; adding and copying start empty.
        showPresetNameDialog("rename_hokey_preset_caption", "rename_hokey_preset_text",
            m_HotkeyOptions.currentHotkeySetName, EPresetCommand::Rename);
    });
}

// Carries out the pending add, copy or rename with the entered name and makes that preset the
// current one.
void THotkeysQMLOptionsPage::onPresetTextEntered(QString EnteredText)
{
    guarded("naming a preset", [&] {
        const EPresetCommand Command = m_PendingPresetCommand;
        // An empty name leaves the command pending, so a name entered afterwards still counts.
        if (EnteredText.isEmpty() || Command == EPresetCommand::None) {
            return;
        }
        // Cleared before the work, so a second signal cannot run the same command twice.
        m_PendingPresetCommand = EPresetCommand::None;
        // The dialog limits the input; a longer name from elsewhere is cut to what the presets hold.
        const QString Name = EnteredText.left(MaximumPresetNameLength);
        // A copy, because the current name in the options changes further down.
        const QString Current = m_HotkeyOptions.currentHotkeySetName;
        switch (Command) {
        case EPresetCommand::Add:
            m_HotkeyOptions.setHotkeySetBindings(Name, globalShortcutsBindings(QStringLiteral("GlobalShortcuts")));
            break;
        case EPresetCommand::Copy:
            // A copied preset takes over both its bindings and its action bar options.
            m_HotkeyOptions.setHotkeySetBindings(Name, m_HotkeyOptions.hotkeySetBindings(Current));
            m_HotkeyOptions.setHotkeySetActionBarOptions(Name, m_HotkeyOptions.hotkeySetActionBarOptions(Current));
            break;
        case EPresetCommand::Rename:
            m_HotkeyOptions.renameHotkeySet(Current, Name);
            break;
        case EPresetCommand::None:
            return;
        }
        m_HotkeyOptions.setCurrentHotkeySetName(Name);
        Q_EMIT hotkeySetsChanged();
        // Renaming leaves the bindings as they are, so the rows still fit; the other commands
        // switch to a different preset.
        if (Command != EPresetCommand::Rename) {
            rebuild();
        }
    });
}

void THotkeysQMLOptionsPage::requestRemoveCurrentPreset()
{
    guarded("requestRemoveCurrentPreset", [&] {
        // Only asks; the preset is removed in onMessageDialogConfirmed(), which checks this flag.
        m_DeleteConfirmationPending = true;
        // The message box needs its view; without an engine (tests) the confirmation comes from its signal alone.
        if (m_pQmlEngine != nullptr) {
            m_pMessageDialog->showMessage(qtTrId("delete_hokey_caption"),
                qtTrId("delete_hokey_text").arg(m_HotkeyOptions.currentHotkeySetName),
                zarno::gamewindow::okCancelMessageDialogButtons());
        }
    });
}

void THotkeysQMLOptionsPage::onMessageDialogConfirmed()
{
    guarded("removing a preset", [&] {
        // A confirmation nobody asked for, or a repeated one, removes nothing.
        if (!m_DeleteConfirmationPending) {
            return;
        }
        m_DeleteConfirmationPending = false;
        m_HotkeyOptions.hotkeySets.erase(m_HotkeyOptions.currentHotkeySetName);
        // The first remaining preset becomes current. If none is left, the rebuild finds no
        // bindings and shows the static actions without keys.
        if (!m_HotkeyOptions.hotkeySets.empty()) {
            m_HotkeyOptions.setCurrentHotkeySetName(m_HotkeyOptions.hotkeySetNameList().constFirst());
        }
        Q_EMIT hotkeySetsChanged();
        rebuild();
    });
}

// Replaces the bindings of the current chat mode only; those of the other mode stay.
void THotkeysQMLOptionsPage::resetCurrentChatModeToDefaults()
{
    const QString& Current = m_HotkeyOptions.currentHotkeySetName;
    static const QStringList VocationPresets { QStringLiteral("Knight"), QStringLiteral("Paladin"),
        QStringLiteral("Sorcerer"), QStringLiteral("Druid") };
    // A preset named Druid gets the built-in Druid bindings back, while one with a name of its own
    // gets the general ones.
    const QString BuiltIn = VocationPresets.contains(Current) ? Current : QStringLiteral("GlobalShortcuts");
    const auto Bindings = globalShortcutsBindings(BuiltIn);
    const auto List = Bindings.find(m_ChatModeOn);
    // A built-in preset without a list for this chat mode resets it to no bindings.
    m_HotkeyOptions.setBindings(Current, m_ChatModeOn, List != Bindings.end() ? List->second : THotkeyBindingList());
    rebuild();
}

// Removes all button mappings of one bar from the current preset. The rows are not made from these
// mappings, so no rebuild is needed.
void THotkeysQMLOptionsPage::clearActionBarMappings(quint8 ActionBar)
{
    const QString& Current = m_HotkeyOptions.currentHotkeySetName;
    TActionBarHotkeyMappings Mappings = m_HotkeyOptions.hotkeySetActionBarOptions(Current);
    const auto Bar = Mappings.mappings().find(ActionBar);
    if (Bar == Mappings.mappings().end()) {
        return;
    }
    // Iterates over a copy, because removeButton() changes the map that Bar points into.
    const TActionBarHotkeyMappings::TButtonMap Buttons = Bar->second;
    for (const auto& Button : Buttons) {
        Mappings.removeButton(ActionBar, Button.first);
    }
    // Mappings is a local copy, so the removals count only once it is written back.
    m_HotkeyOptions.setHotkeySetActionBarOptions(Current, Mappings);
}

void THotkeysQMLOptionsPage::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Of the page's dialogs only the object dialog receives game actions.
    m_pAssignObjectDialog->handleGameAction(std::move(pGameAction));
}

} // namespace zarno::config
