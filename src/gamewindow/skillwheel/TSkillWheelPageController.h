/*
 * Connects the QML wheel view with the session's skill-wheel storage. An edit arrives in a slot as
 * plain ints; skillGridTileIndex and skillWheelStepSize at the end of the header turn such ints
 * into a tile index and a number of points, and changeTile tries the change on the current wheel.
 * QML learns of the result through notify signals, each standing for its own group of properties.
 * What is selected or hovered is held as an optional index beside an information object to which
 * QML holds a fixed pointer. The answer to a question comes in a later call, so m_PendingAction
 * carries its meaning until then.
 */
#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/skillwheel/TLargePerkInformation.h"
#include "gamewindow/skillwheel/TPerkInfoModel.h"
#include "gamewindow/skillwheel/TPresetInfoModel.h"
#include "gamewindow/skillwheel/TSkillWheelPresetManagmentDialogController.h"
#include "gamewindow/skillwheel/TTileInformation.h"
#include "gamewindow/skillwheel/TVesselInformation.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TZarnoEnumsQmlType.h"
#include "skillwheel/GemPresentation.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Only pointers to these two types pass through the header, so a forward declaration is enough; a
// source file that calls into them has to include their headers itself.
class QQmlEngine;
class QQuickItem;

namespace zarno::input {
class IGameAction;
}
namespace zarno::skillwheel {
class TSkillWheelStorage;
}

namespace zarno::gamewindow {

// The wheel tab of the skill-wheel dialog. It shows the player's own wheel, its preview or another character's,
// lets the local player spend and take back points tile by tile as the edit permission allows, keeps the edited
// wheel in the storage as the current one, applies it on the server, copies its code or planner link, and drives
// the wheel, the information panels, the summaries and the named presets. The wheel rules are the library's: the
// page only chooses which rule to ask with which amount. Everything QML calls catches what the rules throw and
// leaves the wheel as it was.
class TSkillWheelPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(int totalSkillPoints READ totalSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int regularSkillPoints READ regularSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int specialSkillPoints READ specialSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int spentSkillPoints READ spentSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(QString bonusPointItemNames READ bonusPointItemNames NOTIFY initialDataChanged)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation vocation READ vocation NOTIFY initialDataChanged)
    Q_PROPERTY(QList<QObject*> skillParameters READ skillParameters NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> cornerParameters READ cornerParameters NOTIFY dataChanged)
    Q_PROPERTY(QObject* selectedTileInformation READ selectedTileInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredTileInformation READ hoveredTileInformation CONSTANT)
    Q_PROPERTY(QObject* selectedLargePerkInformation READ selectedLargePerkInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredLargePerkInformation READ hoveredLargePerkInformation CONSTANT)
    Q_PROPERTY(QObject* selectedVesselInformation READ selectedVesselInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredVesselInformation READ hoveredVesselInformation CONSTANT)
    Q_PROPERTY(bool isWheelDirty READ isWheelDirty NOTIFY dataChanged)
    Q_PROPERTY(bool canBeDecreased READ canBeDecreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool canBeIncreased READ canBeIncreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool isLocalPlayer READ isLocalPlayer NOTIFY initialDataChanged)
    Q_PROPERTY(bool isPreview READ isPreview NOTIFY initialDataChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY initialDataChanged)
    Q_PROPERTY(QObject* smallPerkSummaryModel READ smallPerkSummaryModel CONSTANT)
    Q_PROPERTY(QObject* largePerkSummaryModel READ largePerkSummaryModel CONSTANT)
    Q_PROPERTY(QObject* mediumPerkSummaryModel READ mediumPerkSummaryModel CONSTANT)
    Q_PROPERTY(QObject* vesselsSummaryModel READ vesselsSummaryModel CONSTANT)
    Q_PROPERTY(QObject* fullSummaryModel READ fullSummaryModel CONSTANT)
    Q_PROPERTY(bool showFullSummary READ showFullSummary WRITE setShowFullSummary NOTIFY summaryModeChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT)
    Q_PROPERTY(QObject* presetsInfoModel READ presetsInfoModel CONSTANT)
    Q_PROPERTY(bool canManagePresets READ canManagePresets NOTIFY initialDataChanged)
    Q_PROPERTY(bool isPresetDirty READ isPresetDirty NOTIFY dataChanged)
    Q_PROPERTY(QString currentPresetName READ currentPresetName NOTIFY presetDataChanged)
    Q_PROPERTY(bool morePresetsPossible READ morePresetsPossible NOTIFY presetDataChanged)
    Q_PROPERTY(bool deletePresetsPossible READ deletePresetsPossible NOTIFY presetDataChanged)

public:
    static constexpr int MaxPresets = 10;
    // A QString cannot be constexpr like MaxPresets, so this one is built during static
    // initialisation and must not be read by the initialiser of another global, which may run
    // earlier. The inline keyword keeps it one object for the whole program although the header
    // defines it.
    static inline const QString DefaultPresetName = QStringLiteral("Default-Preset");

    // What an answer of the confirmation dialog means.
    enum EPendingAction {
        // The enumeration is unscoped, so its values convert by themselves to the int that
        // m_PendingAction holds and pendingAction() returns; a scoped one would need a cast at
        // each of those places.
        NoPendingAction = 0,
        CloseWithChanges = 1,
        PresetsAdjustedNotice = 2,
        SwitchPresetWithChanges = 3,
        DeletePreset = 4,
    };

    TSkillWheelPageController(QString PlannerUrl, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TSkillWheelPageController() override;

    // Hands over the session (or null): the old storage's connections go first.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    int totalSkillPoints() const;
    int regularSkillPoints() const;
    int specialSkillPoints() const;
    int spentSkillPoints() const;
    QString bonusPointItemNames() const;
    zarno::qmlcomponents::TZarnoEnumsQmlType::EVocation vocation() const;
    // The QList is a cheap shared copy, but the pointers in it lead to the page's own objects. The
    // entries are replaced on a refresh, so a caller reads the list again after dataChanged and
    // does not hold on to an element.
    QList<QObject*> skillParameters() const { return m_SkillParameters; }
    QList<QObject*> cornerParameters() const { return m_CornerParameters; }
    // The raw pointer is only lent. An object that QML reads through a property getter stays owned
    // by C++, so the unique_ptr remains the sole owner; returning the same object from an
    // invokable method or a slot would hand it to the QML engine's garbage collector unless it had
    // a parent.
    QObject* selectedTileInformation() const { return m_pSelectedTileInformation.get(); }
    QObject* hoveredTileInformation() const { return m_pHoveredTileInformation.get(); }
    QObject* selectedLargePerkInformation() const { return m_pSelectedLargePerkInformation.get(); }
    QObject* hoveredLargePerkInformation() const { return m_pHoveredLargePerkInformation.get(); }
    QObject* selectedVesselInformation() const { return m_pSelectedVesselInformation.get(); }
    QObject* hoveredVesselInformation() const { return m_pHoveredVesselInformation.get(); }
    bool isWheelDirty() const;
    bool canBeDecreased() const;
    bool canBeIncreased() const;
    bool isLocalPlayer() const;
    bool isPreview() const;
    QString playerName() const;
    QObject* smallPerkSummaryModel() const { return m_pSmallPerkSummaryModel.get(); }
    QObject* largePerkSummaryModel() const { return m_pLargePerkSummaryModel.get(); }
    QObject* mediumPerkSummaryModel() const { return m_pMediumPerkSummaryModel.get(); }
    QObject* vesselsSummaryModel() const { return m_pVesselsSummaryModel.get(); }
    QObject* fullSummaryModel() const { return m_pFullSummaryModel.get(); }
    bool showFullSummary() const { return m_ShowFullSummary; }
    bool rendererSupportsGraphicEffects() const;
    QObject* presetsInfoModel() const { return m_pPresetInfoModel.get(); }
    bool canManagePresets() const;
    bool isPresetDirty() const;
    QString currentPresetName() const { return m_CurrentPresetName; }
    bool morePresetsPossible() const;
    bool deletePresetsPossible() const;

    // The unspent points of the storage's total, never below 0.
    qint64 remainingSkillPoints() const;
    // Set when the dialog comes back from the gem atelier: the next showDialogTab keeps the presets as they are.
    void setSkipRefresh(bool Skip) { m_SkipRefresh = Skip; }
    QString pendingPresetName() const { return m_PendingPresetName; }

    // These accessors are const, yet what they return can be changed, because a unique_ptr does
    // not pass constness on to its object. Each one dereferences its pointer without a check, so
    // the object has to exist before the first call, and the reference must not outlive the page.
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }
    TMessageDialogController& exportDialog() const { return *m_pExportDialog; }
    TSkillWheelPresetManagmentDialogController& presetManagementDialog() const { return *m_pPresetDialog; }
    TTileInformation& selectedTile() const { return *m_pSelectedTileInformation; }
    TTileInformation& hoveredTile() const { return *m_pHoveredTileInformation; }
    TLargePerkInformation& selectedLargePerk() const { return *m_pSelectedLargePerkInformation; }
    TVesselInformation& selectedVessel() const { return *m_pSelectedVesselInformation; }
    TPerkInfoModel& smallPerkSummary() const { return *m_pSmallPerkSummaryModel; }
    TPerkInfoModel& largePerkSummary() const { return *m_pLargePerkSummaryModel; }
    TPerkInfoModel& mediumPerkSummary() const { return *m_pMediumPerkSummaryModel; }
    TPerkInfoModel& vesselsSummary() const { return *m_pVesselsSummaryModel; }
    TPerkInfoModel& fullSummary() const { return *m_pFullSummaryModel; }
    TPresetInfoModel& presetInfo() const { return *m_pPresetInfoModel; }
    int pendingAction() const { return m_PendingAction; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void requestClose();
    void requestSaveCurrentPreset();
    void onGridTileRightClicked(int GridTileQML, int KeyboardModifiers);
    // Filling and clearing take no KeyboardModifiers, unlike addToSkill and removeFromSkill, where
    // the keys held decide the step: with Ctrl alone one call stands for 100 points, with no key
    // for 1.
    void fillSkill(int GridTileQML);
    void addToSkill(int GridTileQML, int KeyboardModifiers);
    void clearSkill(int GridTileQML);
    void removeFromSkill(int GridTileQML, int KeyboardModifiers);
    void changedGem(int QuarterQML);
    void onGridTileSelected(int GridTileQML);
    void onGridTileHovered(int GridTileQML);
    // The argument here is a quarter of the wheel and not a tile. Large perks and vessels are
    // tracked per quarter as int, tiles as unsigned, so the two kinds of index must not be mixed
    // up.
    void onLargePerkSelected(int QuarterQML);
    void onLargePerkHovered(int QuarterQML);
    void onVesselSelected(int QuarterQML);
    void onVesselHovered(int QuarterQML);
    void restSkillGrid();
    void requestCopyExportCodeToClipboard();
    // moc records parameter types as they are written, so the enum carries its full scope; a
    // shortened name would not match in a string-based connection or a lookup of the type by name.
    void requestCopyExportCodeOrUrlToClipboardClicked(
        zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);
    void selectPresetByName(const QString& PresetName, bool IgnoreChanges);
    void requestDeletePresetClicked();
    void requestRenamePresetClicked();
    void requestNewPresetClicked();
    void requestImportPresetClicked();
    void requestExportPresetClicked();
    void setShowFullSummary(bool Show);
    void useServerSkillWheelAsCurrent();
    void clearSelection();
    void onNewPresetName(const QString& PresetName);
    void clearData();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // QML reads a property again only on that property's own signal. This one covers what moves
    // with the points: spentSkillPoints, both parameter lists, isWheelDirty and isPresetDirty. The
    // totals, vocation, player and edit flags, and canManagePresets, follow initialDataChanged;
    // the preset name and the two flags for adding and deleting presets follow presetDataChanged.
    // A change that touches several groups needs several signals: after a switch of preset, for
    // example, presetDataChanged alone would leave an old isPresetDirty on screen.
    void dataChanged();
    void initialDataChanged();
    void presetDataChanged();
    void summaryModeChanged();
    void closeConfirmed();
    void preapareToSkipNextOpenForOwnPlayer();
    // The optional separates "no particular gem" from a gem whose id is 0, so a receiver tests
    // has_value() and not the number.
    void requestShowGemAtelier(std::optional<int> GemId);

private Q_SLOTS:
    // Neither slot receives an argument that says which question was answered. The meaning has to
    // come from m_PendingAction, which therefore must be set before the dialog opens and still be
    // unchanged when the click arrives.
    void onMessageDialogAcceptClicked();
    void onMessageDialogDiscardClicked();
    void updatePresetsInfoModelIfNeeded();
    void savePresetChangesThanSwapPreset();
    void discardPresetChangesThanSwapPreset();

private:
    using TWheel = ::skillwheel::TSkillWheel;

    // Runs a step that QML or a signal started; a failure of the rules is logged and changes nothing.
    void guarded(const char* What, const std::function<void()>& Step);
    // The wheel is returned as a copy, so a rule that throws halfway through a change spoils only
    // the copy and the stored wheel stays whole; a changed copy counts only once it is stored. The
    // result may be empty, and callers check it before use. TWheel is spelled with a leading ::
    // because inside zarno::gamewindow the plain name skillwheel finds zarno::skillwheel, declared
    // above, and not the library's namespace.
    std::optional<TWheel> currentWheel() const;
    int editPermission() const;
    // Changes one tile of the current wheel by Amount and stores it when the rules accept the change.
    void changeTile(unsigned Tile, qint64 Amount);
    void onStorageWheelChanged();
    void refreshPage();
    void updateSkillAndCornerParameters();
    void clearSkillAndCornerParameters();
    void updateSummaryModels();
    void updateInformationObjects();
    // The three update methods take the index as an optional, so one call serves both cases: a
    // tile or quarter to describe, or nothing chosen.
    void updateTileInformation(TTileInformation& Information, const std::optional<unsigned>& Tile);
    void updateLargePerkInformation(TLargePerkInformation& Information, const std::optional<int>& Quarter);
    void updateVesselInformation(TVesselInformation& Information, const std::optional<int>& Quarter);
    void clearTileAndLargePerkSelections();
    void applyCurrentWheel();
    void askQuestion(EPendingAction Action, const QString& Caption, const QString& Text,
        const std::vector<TMessageDialogButton>& Buttons);

    // Presets.
    bool presetsApply() const;
    void setCurrentPresetName(const QString& Name);
    void loadPreset(const QString& Name);
    void refreshPresets();
    void repairStoredPresets();
    void selectMatchingPreset();
    void storeCurrentWheelAsDefaultPreset();
    void showPresetsAdjustedNotice();

    QString m_PlannerUrl;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<TMessageDialogController> m_pConfirmationDialog;
    // Kept as int but meant to hold EPendingAction values only; it starts with no question open.
    int m_PendingAction = NoPendingAction;
    std::unique_ptr<TMessageDialogController> m_pExportDialog;
    // Whether the export question is open: only its own answer copies anything.
    bool m_ExportAsked = false;
    std::unique_ptr<TSkillWheelPresetManagmentDialogController> m_pPresetDialog;
    // The page shares ownership, so the session lives at least as long as this pointer is held.
    // connectToGameSession may bring null, which means that each use of the session, and of the
    // storage below, has to allow for an empty pointer.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // A shared_ptr accepts a type that is only declared, because its deleter is fixed where the
    // object is first taken over. A unique_ptr here would need the full storage type wherever it
    // is destroyed.
    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> m_pStorage;
    zarno::skillwheel::TGemObjectTypes m_GemObjects;
    // Meant for a single opening: setSkipRefresh raises it and the next showDialogTab is the one
    // it applies to.
    bool m_SkipRefresh = false;
    bool m_ShowFullSummary = false;
    // A QList of plain pointers deletes nothing when it is emptied, so code that clears or
    // replaces these two lists must also see to the end of the objects in them.
    QList<QObject*> m_SkillParameters;
    QList<QObject*> m_CornerParameters;
    // Tile 0 is a real tile, so "nothing selected" is the empty optional and never 0; test
    // has_value() before using the number. Selection and hover are separate states, and the mouse
    // can rest on one tile while another stays selected.
    std::optional<unsigned> m_SelectedTile;
    std::optional<unsigned> m_HoveredTile;
    std::optional<int> m_SelectedLargePerk;
    std::optional<int> m_HoveredLargePerk;
    std::optional<int> m_SelectedVessel;
    std::optional<int> m_HoveredVessel;
    // The matching properties are CONSTANT, so QML does not look for a new pointer. These objects,
    // and the summary models below, therefore have to stay in place and be refilled; replacing one
    // would leave QML with a pointer to a destroyed object.
    std::unique_ptr<TTileInformation> m_pSelectedTileInformation;
    std::unique_ptr<TTileInformation> m_pHoveredTileInformation;
    std::unique_ptr<TLargePerkInformation> m_pSelectedLargePerkInformation;
    std::unique_ptr<TLargePerkInformation> m_pHoveredLargePerkInformation;
    std::unique_ptr<TVesselInformation> m_pSelectedVesselInformation;
    std::unique_ptr<TVesselInformation> m_pHoveredVesselInformation;
    std::unique_ptr<TPerkInfoModel> m_pSmallPerkSummaryModel;
    std::unique_ptr<TPerkInfoModel> m_pLargePerkSummaryModel;
    std::unique_ptr<TPerkInfoModel> m_pMediumPerkSummaryModel;
    std::unique_ptr<TPerkInfoModel> m_pVesselsSummaryModel;
    std::unique_ptr<TPerkInfoModel> m_pFullSummaryModel;
    std::unique_ptr<TPresetInfoModel> m_pPresetInfoModel;
    // QML sees this name through a property with presetDataChanged as its signal, so a write that
    // is not followed by that signal leaves the old name on screen.
    QString m_CurrentPresetName;
    // Empty until a preset's wheel is put here, which keeps "no preset loaded" apart from a loaded
    // preset that has no points spent.
    std::optional<TWheel> m_LoadedPresetWheel;
    QString m_PendingPresetName;
};

// The tile a QML ESkillGridTile names; a value outside 0 to 35 throws std::runtime_error "unhandled enum value".
unsigned skillGridTileIndex(int GridTileQML);
// The points one add or remove step moves: 1000 with Ctrl and Shift, 100 with Ctrl, 10 with Shift, else 1.
int skillWheelStepSize(int KeyboardModifiers);

} // namespace zarno::gamewindow
