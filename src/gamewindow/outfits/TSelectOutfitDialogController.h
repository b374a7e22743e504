/*
 * Connects the QML outfit dialog to the game session, the client options and the clipboard. QML
 * reads flags, lists and the selected preset through properties and calls back through the
 * invokable methods and slots; results leave as signals, a confirmed look among them as a game
 * action. The lists reach the view through sort proxies that the controller owns. Most
 * collaborators are only forward declared here, so code that uses them needs their headers.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>

#include <memory>
#include <unordered_set>

namespace shared {
class TClipboardHelper;
}

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TOutfitDialogStorage;
struct TSelectOutfitDialogData;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace zarno::gamewindow {

class TCustomizeCharacterSortProxyModel;
class TGenericEnterTextDialogController;
class TOutfitPresetsModel;

// The outfit dialog: the own look with mount and summon, a hireling's look, a show-off socket's display, or just
// trying a look on. The server's offer opens it; a confirmed choice leaves as one game action. It also keeps the
// character's look presets.
class TSelectOutfitDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogMode dialogMode READ dialogMode NOTIFY dialogModeChanged)
    Q_PROPERTY(bool showMovement READ showMovement WRITE setShowMovement NOTIFY showChanged)
    Q_PROPERTY(bool showOutfit READ showOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showSummon READ showSummon WRITE setShowSummon NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnMounts READ showOnlyOwnMounts WRITE setShowOnlyOwnMounts NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket NOTIFY showChanged)
    Q_PROPERTY(bool randomMount READ randomMount WRITE setRandomMount NOTIFY showChanged)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ direction
            NOTIFY showChanged)
    Q_PROPERTY(QObject* outfitsModel READ outfitsModel CONSTANT)
    Q_PROPERTY(QObject* mountsModel READ mountsModel CONSTANT)
    Q_PROPERTY(QObject* summonsModel READ summonsModel CONSTANT)
    Q_PROPERTY(QObject* presetsModel READ presetsModel CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset READ selectedOutfitPreset CONSTANT)
    Q_PROPERTY(QVariantList hsvColors READ hsvColors CONSTANT)
    Q_PROPERTY(bool isMounted READ isMounted CONSTANT)

public:
    enum EDialogMode {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    // Q_ENUM puts the names into the meta-object, so debug output shows TryMount rather than 2.
    Q_ENUM(EDialogMode)

    enum EOutfitGender {
        OutfitGenderMale = 0,
        OutfitGenderFemale = 1,
        OutfitGenderUnknown = 2,
    };
    Q_ENUM(EOutfitGender)

    using ELookDirection = zarno::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;

    // The session is no argument here: it comes through setGameSession, so m_pGameSession can
    // still be null after construction.
    TSelectOutfitDialogController(
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    // Has to be defined where the proxies, the presets model and the rename dialog are complete
    // types, because the unique_ptr members delete them there.
    ~TSelectOutfitDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Returns a counted copy, so a caller that keeps it holds the session alive even after
    // setGameSession has replaced it here.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // The clipboard that copy and paste use; the system clipboard unless replaced.
    void setClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper);

    EDialogMode dialogMode() const;
    bool showMovement() const { return m_ShowMovement; }
    void setShowMovement(bool Show);
    // The property has no WRITE, so QML can show this state but not assign to it. The same goes
    // for dialogMode, showSocket and direction.
    bool showOutfit() const;
    bool showSummon() const { return m_ShowSummon; }
    void setShowSummon(bool Show);
    bool showFloor() const { return m_ShowFloor; }
    void setShowFloor(bool Show);
    bool showOnlyOwnOutfits() const { return m_ShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool Show);
    bool showOnlyOwnMounts() const { return m_ShowOnlyOwnMounts; }
    void setShowOnlyOwnMounts(bool Show);
    bool showSocket() const;
    bool randomMount() const { return m_RandomMount; }
    void setRandomMount(bool Random);
    ELookDirection direction() const;
    // The model properties are CONSTANT and have no notify signal, so a QML binding keeps the
    // pointer it read first. The model objects must therefore stay the same while the dialog uses
    // them, and new content has to be announced by the models' own signals.
    QObject* outfitsModel() const;
    QObject* mountsModel() const;
    QObject* summonsModel() const;
    QObject* presetsModel() const;
    zarno::qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset() const;
    // The palette's colours 0 to 132; 133 (black) is not offered.
    static QVariantList hsvColors();
    bool isMounted() const;

    // These accessors dereference their unique_ptr without a check, so they may be called only
    // once the object exists, and the reference must not outlive the controller.
    TCustomizeCharacterSortProxyModel& outfitsProxy() const { return *m_pOutfitsProxy; }
    TCustomizeCharacterSortProxyModel& mountsProxy() const { return *m_pMountsProxy; }
    TCustomizeCharacterSortProxyModel& summonsProxy() const { return *m_pSummonsProxy; }
    TOutfitPresetsModel& outfitPresetsModel() const { return *m_pPresetsModel; }
    TGenericEnterTextDialogController& presetRenameDialog() const { return *m_pPresetRenameDialog; }
    // Refers to the live set: a later change shows through the reference, so copy it to keep a
    // snapshot.
    const std::unordered_set<quint16>& ownedOutfitIDs() const { return m_OwnedOutfitIDs; }

    // The preset arrives as a pointer, which QML can pass as null, while
    // publishCharacterConfiguration takes a reference and so needs a real object. The direction
    // stays a plain int in both.
    Q_INVOKABLE void setCharacterConfiguration(zarno::qmlcomponents::TOutfitPresetQmlType* pOutfitPreset,
        int LookDirectionRaw, bool ShowSocket, bool MountCharacter);
    Q_INVOKABLE void outfitPresetsSaveIndex(QJsonObject JsonObject, int Index);
    Q_INVOKABLE void outfitPresetsDeleteIndex(int Index);
    Q_INVOKABLE void outfitPresetsRenameIndex(int Index);
    Q_INVOKABLE void copyToClipboard(QObject* pData);
    // QML takes ownership of an object returned by an invokable method if it has no parent, so C++
    // must not hold a bare pointer to such a result.
    Q_INVOKABLE QObject* createFromClipboard();

public Q_SLOTS:
    void onCancelClicked();
    void onClickedOpenStoreOffer(int offerID);
    void onControllerFinished();
    void onCharacterPresetsChanged();
    // The session's handler stored a new offer.
    void onShowDialogRequested();

Q_SIGNALS:
    void outfitSelected();
    // The shared pointer lets a receiver keep the action after the emitting call has returned.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void dialogModeChanged();
    // Shared by the properties from showMovement to direction: one emission makes QML read all of
    // them again. A change of showSocket or direction needs it as well, since they have no signal
    // of their own.
    void showChanged();

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onPresetNameEntered(QString PlayerName);

private:
    void openDialog();
    void buildLists(const zarno::game::TSelectOutfitDialogData& Data);
    bool canBeColorized(quint16 OutfitID) const;
    quint8 showableAddOns(quint16 OutfitID, quint8 AddOns) const;
    // Takes the member by reference, so that one helper can serve the different bool flags.
    void setFlag(bool& Flag, bool Value);
    // The preset list of the current mode, null in modes without presets.
    QJsonArray* currentPresets() const;
    // A QJsonArray has no signals, so a write through the pointer from currentPresets goes
    // unnoticed until a change is announced separately.
    void emitCurrentPresetsChanged() const;
    void publishCharacterConfiguration(
        const zarno::qmlcomponents::TOutfitPresetQmlType& Preset, int LookDirectionRaw, bool ShowSocket,
        bool MountCharacter);

    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_ShowMovement = false;
    bool m_ShowOutfit = true;
    bool m_ShowSummon = true;
    bool m_ShowFloor = true;
    bool m_ShowOnlyOwnOutfits = false;
    bool m_ShowOnlyOwnMounts = false;
    bool m_RandomMount = false;
    // Remembers the row between two calls: outfitPresetsRenameIndex gets the index, but
    // onPresetNameEntered gets only the text. The starting 0 is also a valid row and does not mean
    // "none".
    int m_RenamePresetIndex = 0;
    // An id that is added twice is held once.
    std::unordered_set<quint16> m_OwnedOutfitIDs;
    // Members are destroyed in reverse order: the rename dialog goes before the presets model, and
    // that goes before the proxies. The base class destructor runs after all of them and must not
    // reach them.
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pOutfitsProxy;
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pMountsProxy;
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pSummonsProxy;
    std::unique_ptr<TOutfitPresetsModel> m_pPresetsModel;
    std::shared_ptr<zarno::game::TSelectOutfitDialogData> m_pDialogData;
    std::shared_ptr<zarno::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::unique_ptr<TGenericEnterTextDialogController> m_pPresetRenameDialog;
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
};

} // namespace zarno::gamewindow
