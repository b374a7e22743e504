/*
 * Turns the account's characters and worlds into row objects for the selection dialog, and a
 * chosen row back into login data. setCharacters() stores the raw entries and buildCharacterList()
 * makes the sorted rows from them, again after an option change or a passed server save. Row
 * indexes refer to the visible rows, while confirm() looks up names in the raw entries. Sorting,
 * visibility and pins live in the client options; their setters write only there, and the options'
 * change signal leads to onOptionsChanged(). Showing the dialog starts two timers and an
 * application-wide event filter, which closing it stops again.
 */
#include "gamewindow/login/TCharacterSelectionController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/login/ServerSave.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/shell/TPreventAutoCloseEventFilter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionOpenGetPremiumUrl.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/premium/TPremiumMessage.h"
#include "shared/crypto/THashHelper.h"
#include "shared/text/DisplayNames.h"
#include "shared/TRandomNumberGenerator.h"

#include <QColor>
#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace zarno::gamewindow {

using zarno::authentication::TCharacterEntry;
using zarno::authentication::TCharacterLoginData;
using zarno::authentication::TWorldEntry;
using zarno::config::EClientOption;
using EDailyRewardState = zarno::qmlcomponents::TZarnoEnumsQmlType::EDailyRewardState;

namespace {

const QUrl CharacterSelectionUrl(QStringLiteral("qrc:/qml/CharacterSelection.qml"));
// Limit for premium status 1: with 13 days left the day count is coloured and the premium button
// shows, with 14 neither happens.
constexpr int GetPremiumButtonDays = 14;

// Pins are stored as hashes of the name. Storing and looking up must both use this function:
// another encoding or hash would no longer find the pins already saved.
QByteArray pinnedKeyOf(const QString& Name)
{
    return ::shared::THashHelper().sha256(Name.toLocal8Bit());
}

// Sort position of a reward state, independent of the enum's numbers. Unknown states get -1 and so
// come before the known ones in ascending order.
int dailyRewardRank(qint32 State)
{
    switch (static_cast<EDailyRewardState>(State)) {
    case EDailyRewardState::DailyRewardStateNotCollected:
        return 0;
    case EDailyRewardState::DailyRewardStateCollected:
        return 1;
    case EDailyRewardState::DailyRewardStateNotAvailable:
        return 2;
    default:
        return -1;
    }
}

// Decides whether setCharacters() sees a change. A field missing from this comparison could change
// without the list being updated, so a new field of the entry that matters here has to be added.
bool sameCharacter(const TCharacterEntry& A, const TCharacterEntry& B)
{
    return A.Name == B.Name && A.WorldId == B.WorldId && A.Level == B.Level && A.Vocation == B.Vocation
        && A.IsMale == B.IsMale && A.IsHidden == B.IsHidden && A.IsMainCharacter == B.IsMainCharacter
        && A.Tutorial == B.Tutorial && A.DailyRewardState == B.DailyRewardState && A.OutfitId == B.OutfitId
        && A.HeadColor == B.HeadColor && A.TorsoColor == B.TorsoColor && A.LegsColor == B.LegsColor
        && A.DetailColor == B.DetailColor && A.FirstAddOn == B.FirstAddOn && A.SecondAddOn == B.SecondAddOn;
}

// Addresses and ports count as well as the visible fields, because confirm() copies them into the
// login data.
bool sameWorld(const TWorldEntry& A, const TWorldEntry& B)
{
    return A.Id == B.Id && A.Name == B.Name && A.UnprotectedAddress == B.UnprotectedAddress
        && A.ProtectedAddress == B.ProtectedAddress && A.UnprotectedPort == B.UnprotectedPort
        && A.ProtectedPort == B.ProtectedPort && A.Location == B.Location && A.PreviewState == B.PreviewState
        && A.PvpType == B.PvpType;
}

// The entry worldOf() returns for an unknown id. Its type -1 becomes 4294967295 when
// buildCharacterList() casts it to quint32, which keeps it apart from type 0.
TWorldEntry defaultWorld()
{
    TWorldEntry World;
    World.PvpType = -1;
    return World;
}

} // namespace

TCharacterSelectionController::TCharacterSelectionController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, TPremiumMessages PremiumMessages)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pEventFilter(new TPreventAutoCloseEventFilter(this))
    , m_PremiumMessages(std::move(PremiumMessages))
    , m_CurrentTime([] { return QDateTime::currentDateTimeUtc(); })
{
    // Server saves before this moment are not treated as new by checkServerSave().
    m_LastServerSaveCheck = static_cast<quint32>(m_CurrentTime().toSecsSinceEpoch());
    // Digits within names compare by value, so "Knight 2" sorts before "Knight 10".
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_AutoCloseTimer.setSingleShot(true);
    m_AutoCloseTimer.setInterval(AutoCloseMilliseconds);
    m_ServerSaveTimer.setInterval(1000);
    connect(m_pEventFilter, &TPreventAutoCloseEventFilter::preventAutoClose, this,
        &TCharacterSelectionController::onPreventAutoclose);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::characterSelectionControllerOptionsChanged,
            this, &TCharacterSelectionController::onOptionsChanged);
    }
    connect(&m_AutoCloseTimer, &QTimer::timeout, this, &TCharacterSelectionController::onAutocloseTimer);
    m_ServerSaveConnections.add(
        connect(&m_ServerSaveTimer, &QTimer::timeout, this, &TCharacterSelectionController::checkServerSave));
    Q_EMIT showOutfitsChanged();
    buildCharacterList();
    Q_EMIT sortingChanged();
}

TCharacterSelectionController::~TCharacterSelectionController()
{
    // The dialog may still be open here, so the filter is taken off the application; removing one
    // that is not installed does nothing. The application object must still exist at this point.
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    // The rows have no parent and belong to this controller. The member list is emptied before
    // they are deleted, so characterList() cannot hand out pointers to deleted rows.
    const QList<QObject*> Rows = m_CharacterList;
    m_CharacterList.clear();
    // These pointers are only borrowed: the messages belong to the shared pointers in
    // m_PremiumMessages and must not be deleted here.
    m_PremiumFeaturesModel.clear();
    qDeleteAll(Rows);
    Q_EMIT characterListChanged();
    Q_EMIT premiumFeaturesChanged();
}

void TCharacterSelectionController::createDialogItem()
{
    createDialogItemFromDocument(CharacterSelectionUrl);
}

void TCharacterSelectionController::showCharacterSelection()
{
    // Draws a new set of features for each showing, before the dialog item is created, so that a
    // new item already reads the final choice.
    buildPremiumFeaturesModel();
    if (m_pDialogItem == nullptr) {
        createDialogItem();
    }
    showDialog();
    m_AutoCloseTimer.start();
    m_ServerSaveTimer.start();
    // A filter on the application sees the events of all its objects, not just the dialog's.
    // Installing the same filter again does not add it twice.
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
}

void TCharacterSelectionController::closeCharacterSelection()
{
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    closeDialog();
    m_AutoCloseTimer.stop();
    m_ServerSaveTimer.stop();
}

// The account state goes first: state 1 or 2 hides the premium status even when days are left.
// After that, status 0 and 2 have fixed texts and any other status shows the remaining days.
QString TCharacterSelectionController::accountPremiumStatus() const
{
    if (m_AccountState == 1) {
        return qtTrId("characterselection_status_frozen");
    }
    if (m_AccountState == 2) {
        return qtTrId("characterselection_status_suspended");
    }
    if (m_AccountPremiumStatus == 0) {
        return qtTrId("characterselection_status_free");
    }
    if (m_AccountPremiumStatus == 2) {
        return qtTrId("characterselection_status_free_premium");
    }
    const bool Few = m_PremiumDays < GetPremiumButtonDays;
    const QString FontStart = Few ? QStringLiteral("<font color=%1>").arg(QColor(0xF8, 0x60, 0x60).name()) : QString();
    const QString FontEnd = Few ? QStringLiteral("</font>") : QString();
    const QString Days = m_PremiumDays == 1 ? qtTrId("characterselection_status_premiumtime").arg(1)
                                            : qtTrId("characterselection_status_premiumtime_plural").arg(m_PremiumDays);
    // All four texts go in through one arg() call, so a percent sign inside an inserted text is
    // not taken for a placeholder. %4 stands between %2 and %3, which makes the font tags enclose
    // only the days.
    return QStringLiteral("%1 (%2%4%3)").arg(qtTrId("characterselection_status_premium"), FontStart, FontEnd, Days);
}

QList<QObject*> TCharacterSelectionController::characterList() const
{
    return m_CharacterList;
}

// The number selects the case in lessThan(). Without options it is 1, the character name.
uint TCharacterSelectionController::sortColumn() const
{
    return m_pClientOptions
        ? static_cast<uint>(m_pClientOptions->getIntOption(EClientOption::characterSelectionSortColumn))
        : 1u;
}

Qt::SortOrder TCharacterSelectionController::sortOrder() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::characterSelectionSortAscendingOrder)
        ? Qt::AscendingOrder
        : Qt::DescendingOrder;
}

// Status 2 does not get the button, whatever the number of days.
bool TCharacterSelectionController::showGetPremiumButton() const
{
    return m_AccountPremiumStatus == 0 || (m_AccountPremiumStatus == 1 && m_PremiumDays < GetPremiumButtonDays);
}

// Status 2 counts as premium too; only 0 does not.
bool TCharacterSelectionController::isPremium() const
{
    return m_AccountPremiumStatus != 0;
}

QList<QObject*> TCharacterSelectionController::premiumFeaturesModel() const
{
    return m_PremiumFeaturesModel;
}

bool TCharacterSelectionController::showHiddenCharacters() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::characterSelectionShowHidden);
}

bool TCharacterSelectionController::showOutfits() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::characterSelectionShowOutfits);
}

bool TCharacterSelectionController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(EClientOption::antialiasingMode) == 1;
}

void TCharacterSelectionController::setLastSelectedCharacterName(const QString& Name)
{
    if (Name != m_LastSelectedCharacterName) {
        m_LastSelectedCharacterName = Name;
        // lastSelectedIndex has no signal of its own and is announced through this one, although
        // the rows stay the same.
        Q_EMIT characterListChanged();
    }
}

void TCharacterSelectionController::loginCharacterByName(const QString& Name)
{
    confirm(QStringList { Name });
}

// Position among the visible rows. A name that is unknown or hidden gives 0, and so does an empty
// list, so 0 does not prove that a row exists.
int TCharacterSelectionController::lastSelectedIndex() const
{
    for (int Index = 0; Index < m_CharacterList.size(); ++Index) {
        if (static_cast<TCharacterInformationModelData*>(m_CharacterList[Index])->characterName()
            == m_LastSelectedCharacterName) {
            return Index;
        }
    }
    return 0;
}

void TCharacterSelectionController::clearTutorialFlag(const QString& Name)
{
    // Only the character of that name: an unknown name touches nobody.
    for (TCharacterEntry& Character : m_Characters) {
        if (Character.Name == Name) {
            Character.Tutorial = false;
        }
    }
    // Login data already confirmed are copies of the entries, so the flag has to be cleared there
    // as well. The rows do not show it and need no rebuild.
    for (TCharacterLoginData& LoginData : m_SelectedLoginData) {
        if (LoginData.CharacterName == Name) {
            LoginData.Tutorial = false;
        }
    }
}

void TCharacterSelectionController::setAccountPremiumStatus(qint32 Status, quint16 PremiumDays)
{
    if (Status != m_AccountPremiumStatus || PremiumDays != m_PremiumDays) {
        m_AccountPremiumStatus = Status;
        m_PremiumDays = PremiumDays;
        // Text, button and premium flag all depend on these two values and share this signal.
        Q_EMIT accountPremiumStatusChanged();
    }
}

void TCharacterSelectionController::setCharacters(
    const zarno::authentication::TCharacterList& Characters, const zarno::authentication::TWorldList& Worlds)
{
    // The sizes are compared first because std::equal with three iterators reads as many elements
    // from the second list as the first one has. The order counts too: the same characters in
    // another order are a change.
    const bool SameCharacters = Characters.size() == m_Characters.size()
        && std::equal(Characters.begin(), Characters.end(), m_Characters.begin(), sameCharacter);
    const bool SameWorlds = Worlds.size() == m_Worlds.size()
        && std::equal(Worlds.begin(), Worlds.end(), m_Worlds.begin(),
            [](const auto& A, const auto& B) { return A.first == B.first && sameWorld(A.second, B.second); });
    // Unchanged data keep the existing row objects, so views are not reset for nothing.
    if (SameCharacters && SameWorlds) {
        return;
    }
    m_Characters = Characters;
    m_Worlds = Worlds;
    buildCharacterList();
}

void TCharacterSelectionController::onLoginReplyArrived()
{
    m_LastServerSaveCheck = static_cast<quint32>(m_CurrentTime().toSecsSinceEpoch());
}

void TCharacterSelectionController::setAccountState(qint32 State)
{
    m_AccountState = State;
}

bool TCharacterSelectionController::recoverySetupComplete() const
{
    return m_RecoverySetupComplete;
}

void TCharacterSelectionController::setRecoverySetupComplete(bool Complete)
{
    if (Complete != m_RecoverySetupComplete) {
        m_RecoverySetupComplete = Complete;
        Q_EMIT recoverySetupCompleteChanged();
    }
}

// The reference points into m_Worlds or to the shared fallback. It must not be kept beyond the
// next setCharacters(), which replaces the worlds.
const TWorldEntry& TCharacterSelectionController::worldOf(qint32 WorldId) const
{
    static const TWorldEntry Unknown = defaultWorld();
    const auto Found = m_Worlds.find(WorldId);
    return Found == m_Worlds.end() ? Unknown : Found->second;
}

bool TCharacterSelectionController::isPinnedName(const QString& Name) const
{
    if (!m_pClientOptions) {
        return false;
    }
    return m_pClientOptions->getPinnedCharacters().count(pinnedKeyOf(Name)) != 0;
}

void TCharacterSelectionController::buildCharacterList()
{
    const QList<QObject*> Previous = m_CharacterList;
    m_CharacterList.clear();
    for (const TCharacterEntry& Character : m_Characters) {
        // Hidden characters get no row at all, so row indexes differ from positions in
        // m_Characters.
        if (Character.IsHidden && !showHiddenCharacters()) {
            continue;
        }
        const TWorldEntry& World = worldOf(Character.WorldId);
        TCharacterInformationModelData::TValues Values;
        Values.CharacterName = Character.Name;
        Values.Level = QString::number(Character.Level);
        Values.Vocation = Character.Vocation;
        // The suffix is for display only; confirm() takes the plain name from the world entry.
        Values.World = World.PreviewState != 0
            ? World.Name + QStringLiteral(", ") + qtTrId("characterselection_experimental_world")
            : World.Name;
        Values.WorldRules = zarno::shared::worldPvpTypeDisplayName(static_cast<quint32>(World.PvpType));
        Values.OutfitId = Character.OutfitId;
        Values.Colors[0] = Character.HeadColor;
        Values.Colors[1] = Character.TorsoColor;
        Values.Colors[2] = Character.LegsColor;
        Values.Colors[3] = Character.DetailColor;
        Values.FirstAddOn = Character.FirstAddOn;
        Values.SecondAddOn = Character.SecondAddOn;
        Values.IsMainCharacter = Character.IsMainCharacter;
        Values.DailyRewardState = Character.DailyRewardState;
        Values.IsPinned = isPinnedName(Character.Name);
        Values.IsHidden = Character.IsHidden;
        m_CharacterList.append(new TCharacterInformationModelData(Values));
    }
    // The sort is stable: rows that lessThan() cannot tell apart keep the order of m_Characters.
    std::stable_sort(m_CharacterList.begin(), m_CharacterList.end(), [this](QObject* pA, QObject* pB) {
        return lessThan(
            *static_cast<TCharacterInformationModelData*>(pA), *static_cast<TCharacterInformationModelData*>(pB));
    });
    Q_EMIT characterListChanged();
    // The old rows are deleted only after the signal, because views may hold pointers to them
    // until they have read the new list. Deleting first would leave those pointers dangling while
    // the signal is handled.
    qDeleteAll(Previous);
}

// Strict ordering for the sort: pinned rows, then the chosen column, then the name. Two equal rows
// must give false both ways, as std::stable_sort requires.
bool TCharacterSelectionController::lessThan(
    const TCharacterInformationModelData& A, const TCharacterInformationModelData& B) const
{
    // Decided before the sort direction is applied, so pinned rows stay on top in descending order
    // too.
    if (A.isPinned() != B.isPinned()) {
        return A.isPinned();
    }
    int Difference = 0;
    switch (sortColumn()) {
    case 0:
        Difference = static_cast<int>(A.outfitId()) - static_cast<int>(B.outfitId());
        break;
    case 1:
        Difference = m_Collator.compare(A.characterName(), B.characterName());
        break;
    case 2:
        Difference = dailyRewardRank(A.dailyRewardStateValue()) - dailyRewardRank(B.dailyRewardStateValue());
        break;
    case 3:
        // Level texts are decimal numbers: compared as numbers, as a numeric collation does (9 before 10).
        Difference = A.level().toInt() < B.level().toInt() ? -1 : (A.level().toInt() > B.level().toInt() ? 1 : 0);
        break;
    case 4:
        Difference = m_Collator.compare(A.vocation(), B.vocation());
        break;
    case 5:
        Difference = m_Collator.compare(A.world(), B.world());
        break;
    // An unknown column leaves the difference at 0, and the name alone decides.
    default:
        break;
    }
    // Reverses only the chosen column; the name comparison at the end stays ascending. For levels
    // 50 and 20 the difference 1 becomes -1 in descending order, so 50 comes first.
    if (sortOrder() == Qt::DescendingOrder) {
        Difference = -Difference;
    }
    if (Difference != 0) {
        return Difference < 0;
    }
    return m_Collator.compare(A.characterName(), B.characterName()) < 0;
}

// Picks three different features at random, the first from the preferred ones and two from all
// that remain. With fewer than three messages, or no preferred one among them, the model stays
// empty.
void TCharacterSelectionController::buildPremiumFeaturesModel()
{
    m_PremiumFeaturesModel.clear();
    Q_EMIT premiumFeaturesChanged();
    std::vector<quint8> Keys;
    for (const auto& Entry : m_PremiumMessages) {
        Keys.push_back(Entry.first);
    }
    std::vector<quint8> Preferred { 0, 3, 2, 5, 6, 1, 32, 34 };
    // Only features that exist can be preferred.
    Preferred.erase(std::remove_if(Preferred.begin(), Preferred.end(),
                        [this](quint8 Feature) { return m_PremiumMessages.count(Feature) == 0; }),
        Preferred.end());
    // Feature must be passed by value: callers hand in an element of Keys or Preferred, and a
    // reference to it would change while the element is being erased. Removing the feature from
    // both lists rules out picking it twice.
    auto take = [this, &Keys, &Preferred](quint8 Feature) {
        m_PremiumFeaturesModel.append(m_PremiumMessages.at(Feature).get());
        Keys.erase(std::remove(Keys.begin(), Keys.end(), Feature), Keys.end());
        Preferred.erase(std::remove(Preferred.begin(), Preferred.end(), Feature), Preferred.end());
    };
    if (Keys.size() >= 3 && !Preferred.empty()) {
        auto pRandom = ::shared::TRandomNumberGenerator::instance();
        take(Preferred[static_cast<size_t>(pRandom->getRandom(qint32(0), qint32(Preferred.size()) - 1))]);
        // Starting with at least three keys, two or more are left after the first pick, so neither
        // round draws from an empty list. With exactly three, the upper bounds passed are 1 and
        // then 0.
        for (int Round = 0; Round < 2; ++Round) {
            take(Keys[static_cast<size_t>(pRandom->getRandom(qint32(0), qint32(Keys.size()) - 1))]);
        }
    }
    Q_EMIT premiumFeaturesChanged();
}

void TCharacterSelectionController::onCancelClicked()
{
    closeCharacterSelection();
    Q_EMIT abort();
}

// Replaces the previous selection with the login data of the given names, in their order. It
// searches all stored characters, including those hidden from the rows.
void TCharacterSelectionController::confirm(const QStringList& Names)
{
    m_SelectedLoginData.clear();
    for (const QString& Name : Names) {
        // onCharacterSelectionConfirmed() passes an empty name for an index without a row.
        if (Name.isEmpty()) {
            continue;
        }
        const auto Found = std::find_if(m_Characters.begin(), m_Characters.end(),
            [&Name](const TCharacterEntry& Character) { return Character.Name == Name; });
        // A name that is not listed selects nobody, never the first character.
        if (Found == m_Characters.end()) {
            continue;
        }
        const TWorldEntry& World = worldOf(Found->WorldId);
        TCharacterLoginData LoginData;
        LoginData.CharacterName = Found->Name;
        LoginData.UnprotectedAddress = World.UnprotectedAddress;
        LoginData.ProtectedAddress = World.ProtectedAddress;
        LoginData.UnprotectedPort = World.UnprotectedPort;
        LoginData.ProtectedPort = World.ProtectedPort;
        LoginData.WorldName = World.Name;
        LoginData.Tutorial = Found->Tutorial;
        LoginData.IsMale = Found->IsMale;
        m_SelectedLoginData.push_back(LoginData);
    }
    // The signal carries only the first character; the others are available from
    // selectedLoginData(), which is complete by now. Without a match no signal is sent and the
    // selection stays empty.
    if (!m_SelectedLoginData.empty()) {
        Q_EMIT requestCharacterLogin(m_SelectedLoginData.front());
    }
}

// Indexes are turned into names because the rows are sorted and filtered: row 0 can be the fifth
// entry of m_Characters. An index outside the rows, such as -1, becomes an empty name.
void TCharacterSelectionController::onCharacterSelectionConfirmed(QList<int> SelectedCharacters)
{
    QStringList Names;
    for (const int Index : SelectedCharacters) {
        Names.append(Index >= 0 && Index < m_CharacterList.size()
                ? static_cast<TCharacterInformationModelData*>(m_CharacterList[Index])->characterName()
                : QString());
    }
    confirm(Names);
}

void TCharacterSelectionController::onGetPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenGetPremiumUrl>());
}

void TCharacterSelectionController::onMorePremiumFeaturesClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_OpenPremiumFeaturesUrl));
}

void TCharacterSelectionController::manageAccountPressed()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_OpenManageAccountUrl));
}

void TCharacterSelectionController::onControllerFinished()
{
    destroyDialogItem();
}

// Only stores the option; the rows are not rebuilt here but in onOptionsChanged().
void TCharacterSelectionController::setShowHiddenCharacters(bool Show)
{
    if (m_pClientOptions) {
        m_pClientOptions->setBoolOption(EClientOption::characterSelectionShowHidden, Show);
    }
}

void TCharacterSelectionController::setShowOutfits(bool Show)
{
    if (m_pClientOptions) {
        m_pClientOptions->setBoolOption(EClientOption::characterSelectionShowOutfits, Show);
    }
}

// The signal does not tell which option changed. Sorting, pins and hidden characters all affect
// the rows, so they are rebuilt as a whole.
void TCharacterSelectionController::onOptionsChanged()
{
    Q_EMIT showOutfitsChanged();
    buildCharacterList();
    Q_EMIT sortingChanged();
}

void TCharacterSelectionController::setSortOrder(uint Column, Qt::SortOrder SordOrder)
{
    if (m_pClientOptions) {
        m_pClientOptions->setIntOption(EClientOption::characterSelectionSortColumn, static_cast<int>(Column));
        m_pClientOptions->setBoolOption(
            EClientOption::characterSelectionSortAscendingOrder, SordOrder == Qt::AscendingOrder);
    }
}

void TCharacterSelectionController::onPinnedChanged(QString CharName, bool IsPinned)
{
    if (!m_pClientOptions) {
        return;
    }
    // Works on a copy of the whole set, so pins of names that are not in m_Characters are kept
    // when it is written back.
    std::set<QByteArray> Pinned = m_pClientOptions->getPinnedCharacters();
    // Only names in m_Characters can change the set; any other name leaves it as it was.
    for (const TCharacterEntry& Character : m_Characters) {
        if (Character.Name != CharName) {
            continue;
        }
        if (IsPinned) {
            Pinned.insert(pinnedKeyOf(Character.Name));
        } else {
            Pinned.erase(pinnedKeyOf(Character.Name));
        }
    }
    m_pClientOptions->setPinnedCharacters(Pinned);
}

// Finds the first visible row, in the current sort order, whose name contains the text. An empty
// text matches the first row, and -1 means no match.
int TCharacterSelectionController::getCharacterIndexForSearchString(QString SearchString)
{
    for (int Index = 0; Index < m_CharacterList.size(); ++Index) {
        if (static_cast<TCharacterInformationModelData*>(m_CharacterList[Index])
                ->characterName()
                .contains(SearchString, Qt::CaseInsensitive)) {
            return Index;
        }
    }
    return -1;
}

// Running out of time is handled as a cancel, so abort is emitted as well.
void TCharacterSelectionController::onAutocloseTimer()
{
    onCancelClicked();
}

void TCharacterSelectionController::onPreventAutoclose()
{
    // Starting an active timer begins its full interval again. The check keeps late input from
    // reviving the timer after the dialog was closed.
    if (m_AutoCloseTimer.isActive()) {
        m_AutoCloseTimer.start();
    }
}

// Runs each second while the dialog is shown and looks for a server save between the previous
// check and now. With the last check at 09:59:59 and now at 10:00:00 Berlin time, the save at
// 10:00:00 is newer than the check, so collected rewards become not collected and the rows are
// rebuilt. One second later the check is no longer older than the save, and nothing happens.
void TCharacterSelectionController::checkServerSave()
{
    const QDateTime Now = m_CurrentTime();
    const qint64 ServerSave = lastServerSaveDateTime(Now).toSecsSinceEpoch();
    if (static_cast<qint64>(m_LastServerSaveCheck) < ServerSave) {
        for (TCharacterEntry& Character : m_Characters) {
            if (Character.DailyRewardState == static_cast<qint32>(EDailyRewardState::DailyRewardStateCollected)) {
                Character.DailyRewardState = static_cast<qint32>(EDailyRewardState::DailyRewardStateNotCollected);
            }
        }
        buildCharacterList();
    }
    // Must follow the comparison, or no save would ever be noticed. The mark stays put while the
    // timer is stopped, so the first check after reopening also finds a save that passed in
    // between.
    m_LastServerSaveCheck = static_cast<quint32>(Now.toSecsSinceEpoch());
}

} // namespace zarno::gamewindow
