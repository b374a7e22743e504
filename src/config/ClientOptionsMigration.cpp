/*
 * Upgrades a parsed client options object one version at a time until it reaches
 * LatestClientOptionsVersion. migrateClientOptions reads the stored version, runs the matching
 * step and writes the new version, which is what lets the next step run. Each step takes the whole
 * object by value and returns the changed one, and most of them move values between named groups
 * with the shared move helpers. Groups are copied out of the object, edited and inserted again, so
 * an edit that is not written back is lost. The steps rely on the key names that earlier steps
 * produced, so they must run in ascending order.
 */
#include "config/ClientOptionsMigration.h"

#include "config/hotkeys/BuiltInHotkeyOptions.h"
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "shared/json/JsonValueReaders.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace zarno::config {

namespace {

const QString VersionKey = QStringLiteral("clientOptionsVersion");
const QString GeneralOptionsKey = QStringLiteral("generalOptions");

// An integral JSON number inside the 32-bit range; checked before any conversion.
bool isIntegral(const QJsonValue& Value)
{
    // Missing keys arrive here as undefined values and are turned down like strings or booleans.
    if (!Value.isDouble()) {
        return false;
    }
    const double Number = Value.toDouble();
    // Converting an out-of-range double to int is undefined behaviour, so callers test here before
    // they cast. 3.0 passes, while 2.5 and 3000000000 do not.
    return Number >= std::numeric_limits<int>::min() && Number <= std::numeric_limits<int>::max()
        && std::trunc(Number) == Number;
}

// Shared core of the typed move functions. Accepts filters by JSON type and Convert runs only on
// accepted values, so it may rely on that type. A key that is found leaves Source even when its
// value is refused, so a value of the wrong type is dropped. This differs from moveBooleansToKeys,
// which leaves such a key in place.
void moveValues(QJsonObject& Source, QJsonObject& Destination, TKeyRenames Renames,
    const std::function<bool(const QJsonValue&)>& Accepts, const std::function<QJsonValue(const QJsonValue&)>& Convert)
{
    // The moves run in order of the old key, whatever order the caller listed them in. This
    // matters when two old keys share one new key: insert overwrites, so the accepted value of the
    // later old key wins.
    std::stable_sort(
        Renames.begin(), Renames.end(), [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
    for (const auto& [OldKey, NewKey] : Renames) {
        const auto Found = Source.constFind(OldKey);
        if (Found == Source.constEnd()) {
            continue;
        }
        if (Accepts(Found.value())) {
            Destination.insert(NewKey, Convert(Found.value()));
        }
        // Found must not be used after this point, because changing the object invalidates its
        // iterators.
        Source.remove(OldKey);
    }
}

// Moves the booleans of a table; an old key whose value is no boolean stays where it is.
void moveBooleansToKeys(
    QJsonObject& Source, QJsonObject& Destination, const std::vector<std::pair<QString, QStringList>>& Rows)
{
    for (const auto& [OldKey, NewKeys] : Rows) {
        // The value is copied before anything is inserted, so Source and Destination may be the
        // same object, as in migrateToVersion7.
        const QJsonValue Value = Source.value(OldKey);
        if (!Value.isBool()) {
            continue;
        }
        for (const QString& NewKey : NewKeys) {
            Destination.insert(NewKey, Value.toBool());
        }
        // Removal comes after the inserts. When both arguments are the same object, a row must
        // therefore not list its old key among its new keys, or the value just written would be
        // deleted.
        Source.remove(OldKey);
    }
}

// First is taken by value, so the caller's array stays unchanged and can serve as the common
// prefix for several results.
QJsonArray concatenated(QJsonArray First, const QJsonArray& Second)
{
    for (const QJsonValue& Value : Second) {
        First.append(Value);
    }
    return First;
}

} // namespace

// Gives -1 when the version is missing, is not a number, has a fraction or does not fit an int. A
// stored -1 looks the same to the caller, and migrateClientOptions treats both as a file from
// before version 1.
int clientOptionsVersion(const QJsonObject& Options)
{
    const QJsonValue Value = Options.value(VersionKey);
    return isIntegral(Value) ? static_cast<int>(Value.toDouble()) : -1;
}

// Accepts real JSON booleans only. A number such as 1 is not read as true; its key is removed and
// nothing is written.
void moveBooleanValues(QJsonObject& Source, QJsonObject& Destination, TKeyRenames Renames)
{
    moveValues(
        Source, Destination, std::move(Renames), [](const QJsonValue& Value) { return Value.isBool(); },
        [](const QJsonValue& Value) { return QJsonValue(Value.toBool()); });
}

// Uses isIntegral as the filter, so the cast in the converter never sees a fraction or a number
// outside the int range. 250.0 is stored as 250, and 2.5 is dropped.
void moveIntegerValues(QJsonObject& Source, QJsonObject& Destination, TKeyRenames Renames)
{
    moveValues(Source, Destination, std::move(Renames), isIntegral,
        [](const QJsonValue& Value) { return QJsonValue(static_cast<int>(Value.toDouble())); });
}

// Whole numbers are accepted too, since isDouble is true for any JSON number.
void moveDoubleValues(QJsonObject& Source, QJsonObject& Destination, TKeyRenames Renames)
{
    moveValues(
        Source, Destination, std::move(Renames), [](const QJsonValue& Value) { return Value.isDouble(); },
        [](const QJsonValue& Value) { return QJsonValue(Value.toDouble()); });
}

QJsonObject migrateToVersion1(QJsonObject Options)
{
    // Hotkey sets were maps from key text to setting; they become the two binding lists, each starting with the
    // global shortcuts.
    QJsonObject HotkeyOptions = ::shared::jsonGetObject(Options, QStringLiteral("hotkeyOptions"));
    const QJsonObject OldSets = ::shared::jsonGetObject(HotkeyOptions, QStringLiteral("hotkeySets"));
    // The global shortcuts are built once, outside the loop, and the same two lists are put in
    // front of the entries of each set.
    const QJsonObject Global = hotkeyBindingsToJson(globalShortcutsBindings(QStringLiteral("GlobalShortcuts")));
    const QJsonArray GlobalChatOff = Global.value(QStringLiteral("chatOff")).toArray();
    const QJsonArray GlobalChatOn = Global.value(QStringLiteral("chatOn")).toArray();
    QJsonObject NewSets;
    for (auto Set = OldSets.begin(); Set != OldSets.end(); ++Set) {
        QJsonArray Entries;
        // A set that is not an object turns into an empty one, so it is kept under its name with
        // just the global shortcuts.
        const QJsonObject Bindings = Set.value().toObject();
        for (auto Binding = Bindings.begin(); Binding != Bindings.end(); ++Binding) {
            // The key text moves from member name to a field: "F1": {...} becomes an entry with
            // keysequence "F1" and actionsetting {...}. An action setting that is not an object
            // becomes an empty object.
            Entries.append(QJsonObject { { QStringLiteral("keysequence"), Binding.key() },
                { QStringLiteral("actionsetting"), Binding.value().toObject() } });
        }
        // The old format made no difference between chat on and chat off, so the same entries go
        // into both lists.
        NewSets.insert(Set.key(),
            QJsonObject { { QStringLiteral("chatOff"), concatenated(GlobalChatOff, Entries) },
                { QStringLiteral("chatOn"), concatenated(GlobalChatOn, Entries) } });
    }
    HotkeyOptions.insert(QStringLiteral("hotkeySets"), NewSets);
    Options.insert(QStringLiteral("hotkeyOptions"), HotkeyOptions);

    QJsonObject General = ::shared::jsonGetObject(Options, GeneralOptionsKey);
    if (General.contains(QStringLiteral("classicControl"))) {
        const bool Classic = General.value(QStringLiteral("classicControl")).toBool(false);
        // true becomes scheme 0 and false becomes scheme 1. A value that is not a boolean counts
        // as false and so gives 1.
        General.insert(QStringLiteral("controlScheme"), Classic ? 0 : 1);
        General.remove(QStringLiteral("classicControl"));
        Options.insert(GeneralOptionsKey, General);
    }
    return Options;
}

QJsonObject migrateToVersion2(QJsonObject Options)
{
    QJsonObject General = ::shared::jsonGetObject(Options, GeneralOptionsKey);
    if (General.contains(QStringLiteral("highlightObjectUnderMouse"))) {
        // Unlike the table-driven moves, this one writes a value for any type found: anything but
        // a boolean becomes false.
        General.insert(QStringLiteral("highlightMouseTarget"),
            General.value(QStringLiteral("highlightObjectUnderMouse")).toBool(false));
        General.remove(QStringLiteral("highlightObjectUnderMouse"));
    }
    // Written back even if nothing was renamed, so the general options group exists in the result
    // of this step. The checks for it in the next two steps therefore matter for input that did
    // not pass through here.
    Options.insert(GeneralOptionsKey, General);
    return Options;
}

QJsonObject migrateToVersion3(QJsonObject Options)
{
    if (!Options.contains(GeneralOptionsKey)) {
        return Options;
    }
    QJsonObject General = ::shared::jsonGetObject(Options, GeneralOptionsKey);
    QJsonObject Status = ::shared::jsonGetObject(Options, QStringLiteral("statusOptions"));
    // One old switch can set several new ones. With showCreatureNames true, both playerShowName
    // and creatureShowName become true, replacing values already in the status options. Mana bars
    // have a player key only. Keys not in the table stay in the general options.
    moveBooleansToKeys(General, Status,
        {
            { QStringLiteral("showCreatureFrames"), { QStringLiteral("showFrames") } },
            { QStringLiteral("showCreaturePvpFrames"), { QStringLiteral("showFramesPvp") } },
            { QStringLiteral("showCreatureHealthBars"),
                { QStringLiteral("playerShowHealth"), QStringLiteral("creatureShowHealth") } },
            { QStringLiteral("showCreatureManaBars"), { QStringLiteral("playerShowMana") } },
            { QStringLiteral("showCreatureMarks"),
                { QStringLiteral("playerShowMarks"), QStringLiteral("creatureShowMarks") } },
            { QStringLiteral("showCreatureNames"),
                { QStringLiteral("playerShowName"), QStringLiteral("creatureShowName") } },
            { QStringLiteral("showNpcIcons"), { QStringLiteral("npcShowIcon") } },
        });
    Options.insert(GeneralOptionsKey, General);
    Options.insert(QStringLiteral("statusOptions"), Status);
    return Options;
}

QJsonObject migrateToVersion4(QJsonObject Options)
{
    // Without general options the step ends here, and the console options are left as they are
    // too.
    if (!Options.contains(GeneralOptionsKey)) {
        return Options;
    }
    QJsonObject General = ::shared::jsonGetObject(Options, GeneralOptionsKey);
    QJsonObject Console = ::shared::jsonGetObject(Options, QStringLiteral("consoleOptions"));
    QJsonObject Messages = ::shared::jsonGetObject(Options, QStringLiteral("messagesOptions"));
    moveBooleansToKeys(General, Messages,
        {
            { QStringLiteral("showTextualEffects"), { QStringLiteral("showTextualEffects") } },
            { QStringLiteral("showMessagesInGameWindow"), { QStringLiteral("showMessagesInGameWindow") } },
            { QStringLiteral("showPrivateMessagesInGameWindow"),
                { QStringLiteral("showPrivateMessagesInGameWindow") } },
        });
    // The new names end in InConsole, except for the link copy warning, because the messages group
    // now also holds switches for the game window.
    moveBooleansToKeys(Console, Messages,
        {
            { QStringLiteral("showInfoMessages"), { QStringLiteral("showInfoMessagesInConsole") } },
            { QStringLiteral("showEventMessages"), { QStringLiteral("showEventMessagesInConsole") } },
            { QStringLiteral("showStatusMessages"), { QStringLiteral("showStatusMessagesInConsole") } },
            { QStringLiteral("showStatusMessagesOfOthers"), { QStringLiteral("showStatusMessagesOfOthersInConsole") } },
            { QStringLiteral("showTimestamps"), { QStringLiteral("showTimestampsInConsole") } },
            { QStringLiteral("showLevels"), { QStringLiteral("showLevelsInConsole") } },
            { QStringLiteral("showLinkCopyWarning"), { QStringLiteral("showLinkCopyWarning") } },
        });
    Options.insert(GeneralOptionsKey, General);
    // The whole group goes, so any console value that was not a boolean, or is not in the table,
    // is lost. Leftovers in the general options are kept.
    Options.remove(QStringLiteral("consoleOptions"));
    Options.insert(QStringLiteral("messagesOptions"), Messages);
    return Options;
}

QJsonObject migrateToVersion5(QJsonObject Options)
{
    const QString SidebarKey = QStringLiteral("sidebarWidgetsMangerOptions");
    if (!Options.contains(SidebarKey)) {
        return Options;
    }
    QJsonObject Sidebar = ::shared::jsonGetObject(Options, SidebarKey);
    const QJsonValue Order = Sidebar.value(QStringLiteral("openWidgetsOrder"));
    if (Order.isArray()) {
        Sidebar.remove(QStringLiteral("openWidgetsOrder"));
        // The single order becomes the first entry of a list of orders: ["a", "b"] turns into
        // [["a", "b"]]. A value that is not an array stays under its old key.
        Sidebar.insert(QStringLiteral("openWidgetsOrderPerSidebar"), QJsonArray { Order });
    }
    Options.insert(SidebarKey, Sidebar);
    return Options;
}

// Flattens the option groups into one "options" object. The groups run in the order written, all
// adding to Flat, and the graphics group must come before the game window group because it stores
// a value there.
QJsonObject migrateToVersion6(QJsonObject Options)
{
    QJsonObject Flat;
    // Runs Move over a group present at the top level and drops the group with whatever was not moved out.
    const auto handleGroup = [&Options](const QString& Key, const std::function<void(QJsonObject&)>& Move) {
        if (!Options.contains(Key)) {
            return;
        }
        QJsonObject Group = ::shared::jsonGetObject(Options, Key);
        // The group is removed before Move runs, so whatever Move inserts into Options is kept.
        Options.remove(Key);
        Move(Group);
    };
    // Builds renames whose old and new key are equal, for options that change group but keep their
    // name.
    const auto same = [](std::initializer_list<const char*> Keys) {
        TKeyRenames Renames;
        for (const char* Key : Keys) {
            Renames.emplace_back(QString::fromLatin1(Key), QString::fromLatin1(Key));
        }
        return Renames;
    };

    handleGroup(QStringLiteral("actionBarsOptions"), [&](QJsonObject& Group) {
        moveBooleanValues(Group, Flat,
            { { "showActionBar1", "actionBarShowAction1" }, { "showActionBar2", "actionBarShowAction2" },
                { "lockActionBars", "actionBarLocked" }, { "showHotkey", "actionButtonShowHotkey" },
                { "showAmount", "actionButtonShowAmount" },
                { "showSpellParameters", "actionButtonShowSpellParameters" },
                { "showCooldown", "actionButtonShowGraphicalCooldown" },
                { "showCooldownNumber", "actionButtonShowCooldownNumbers" },
                { "allowTooltip", "actionButtonAllowTooltip" } });
    });
    handleGroup(QStringLiteral("messagesOptions"), [&](QJsonObject& Group) {
        moveBooleanValues(Group, Flat,
            { { "showInfoMessagesInConsole", "consoleShowInfoMessages" },
                { "showEventMessagesInConsole", "consoleShowEventMessages" },
                { "showStatusMessagesInConsole", "consoleShowStatusMessagesOwn" },
                { "showStatusMessagesOfOthersInConsole", "consoleShowStatusMessagesOfOthers" },
                { "showTimestampsInConsole", "consoleShowTimestamps" }, { "showLevelsInConsole", "consoleShowLevels" },
                { "gameWindowShowTextualEffects", "gameWindowShowTextualEffects" },
                { "gameWindowShowMessagesInGameWindow", "gameWindowShowMessages" },
                { "gameWindowShowPrivateMessagesInGameWindow", "gameWindowShowPrivateMessages" },
                { "gameWindowShowOwnSpellsInGameWindow", "gameWindowShowOwnSpells" },
                { "gameWindowShowOthersSpellsInGameWindow", "gameWindowShowOthersSpells" },
                { "showLinkCopyWarning", "linkCopyWarningEnabled" } });
    });
    handleGroup(QStringLiteral("statusOptions"), [&](QJsonObject& Group) {
        TKeyRenames Renames = same({ "playerHudEnabled", "playerShowName", "playerShowHealth", "playerShowMana",
            "playerShowMarks", "creatureHudEnabled", "creatureShowName", "creatureShowHealth", "creatureShowMarks" });
        Renames.emplace_back(QStringLiteral("npcShowIcon"), QStringLiteral("creatueShowNpcIcon"));
        Renames.emplace_back(QStringLiteral("showFramesPvp"), QStringLiteral("combatShowPvpFrames"));
        Renames.emplace_back(QStringLiteral("showFrames"), QStringLiteral("combatShowFrames"));
        moveBooleanValues(Group, Flat, Renames);
        const QJsonValue HudStyle = Group.value(QStringLiteral("playerHudStyle"));
        if (HudStyle.isString()) {
            // The style text becomes a switch: "bar" gives true and any other string gives false.
            // If the value is no string, the option is left out of Flat.
            Flat.insert(QStringLiteral("playerHudShowBars"), HudStyle.toString() == QLatin1String("bar"));
        }
    });
    handleGroup(GeneralOptionsKey, [&](QJsonObject& Group) {
        TKeyRenames Renames
            = same({ "rotateWithCtrl", "rotateWithShift", "rotateWithAlt", "dragAndDropDefaultActionIsMoveAll" });
        Renames.insert(Renames.end(),
            { { "useDefaultKeyboardDelay", "keyboardDelayUseDefault" },
                { "highlightMouseTarget", "mouseHighlightTarget" }, { "animatedMouseCursor", "mouseAnimatedCursor" },
                { "systemCursor", "mouseSystemCursor" }, { "autoChase", "autoChaseEnabled" },
                { "quickLootAllCorpsesOnCoordinate", "quickLootAllCorpsesOnCoordinateEnabled" },
                { "showCooldownBar", "cooldownBarEnabled" },
                { "askBeforeBuyingStoreProducts", "storeAskBeforeBuyingProducts" },
                { "stayLoggedInByDefault", "sessionRemainLoggedIn" },
                { "allowAllToInspectPlayer", "inspectPlayerAllowAllEnabled" },
                { "optimizeConnectionStability", "connectionStabilityOptimizationEnabled" } });
        moveBooleanValues(Group, Flat, Renames);
        moveIntegerValues(
            Group, Flat, { { "controlScheme", "controlSchemeIndex" }, { "keyboardDelay", "keyboardDelayMs" } });
        const QJsonValue LootScheme = Group.value(QStringLiteral("lootScheme"));
        if (LootScheme.isString()) {
            const QString Text = LootScheme.toString();
            // "shiftright" becomes 1, "left" becomes 2, and any other string, known or not,
            // becomes 0. These indexes are stored in files, so changing them would change the
            // meaning of saved options.
            const int Index = Text == QLatin1String("shiftright") ? 1 : Text == QLatin1String("left") ? 2 : 0;
            Flat.insert(QStringLiteral("lootSchemeIndex"), Index);
        }
    });
    handleGroup(QStringLiteral("graphicsOptions"), [&](QJsonObject& Group) {
        moveBooleanValues(Group, Flat,
            { { "antialiasing", "antialiasingEnabled" },
                { "gameWindowFixedSize", "gameWindowScaleOnlyByEvenMultiples" },
                { "lightEffects", "lightEffectsEnabled" }, { "quickLogin", "quickLogin" },
                { "vSync", "vSyncEnabled" } });
        moveIntegerValues(Group, Flat, { { "frameRateLimit", "frameRateLimit" }, { "renderer", "rendererIndex" } });
        moveDoubleValues(Group, Flat,
            { { "lightAttenuationClouds", "lightAttenuationCloudsIndoor" },
                { "lightAttenuationIndoor", "lightAttenuationCloudsIndoor" } });
        const QJsonValue NoFrameRateLimit = Group.value(QStringLiteral("noFrameRateLimit"));
        if (NoFrameRateLimit.isBool()) {
            // The meaning is turned round: noFrameRateLimit true becomes frameRateLimitEnabled
            // false.
            Flat.insert(QStringLiteral("frameRateLimitEnabled"), !NoFrameRateLimit.toBool());
        }
        const QJsonValue AmbientLight = Group.value(QStringLiteral("ambientLight"));
        if (isIntegral(AmbientLight)) {
            // Whole numbers are scaled to a fraction, so 25 becomes 0.25. The result is not
            // clamped: 150 would be stored as 1.5. The level separator below is treated the same
            // way.
            Flat.insert(QStringLiteral("lightAmbientLevel"), AmbientLight.toDouble() * 0.01);
        }
        const QJsonValue LevelSeparator = Group.value(QStringLiteral("levelSeparator"));
        if (isIntegral(LevelSeparator)) {
            Flat.insert(QStringLiteral("lightLevelSeparatorLevel"), LevelSeparator.toDouble() * 0.01);
        }
        const QJsonValue Borderless = Group.value(QStringLiteral("borderlessWindow"));
        // The flag is handed to the game window group, which is still under its old name at this
        // point and is renamed by the next handleGroup call. If that group does not exist, the
        // flag is dropped rather than a group created for it.
        if (Borderless.isBool() && Options.contains(QStringLiteral("gameWindowOptions"))) {
            QJsonObject GameWindow = ::shared::jsonGetObject(Options, QStringLiteral("gameWindowOptions"));
            GameWindow.insert(QStringLiteral("clientWindowIsBorderless"), Borderless.toBool());
            Options.insert(QStringLiteral("gameWindowOptions"), GameWindow);
        }
        const QJsonValue ConfirmRenderer = Group.value(QStringLiteral("rendererChangeConfirmationRequired"));
        if (ConfirmRenderer.isBool()) {
            // Goes to the top level of the file, not into the flat options.
            Options.insert(QStringLiteral("rendererChangeConfirmationRequired"), ConfirmRenderer.toBool());
        }
    });
    handleGroup(QStringLiteral("gameWindowOptions"), [&](QJsonObject& Group) {
        const QJsonValue MapWindowHeight = Group.value(QStringLiteral("mapWindowHeight"));
        if (isIntegral(MapWindowHeight)) {
            Flat.insert(QStringLiteral("mapWindowHeight"), static_cast<int>(MapWindowHeight.toDouble()));
            // This group is kept as a whole under a new name, so the moved height has to be taken
            // out or it would be stored twice. A height that is not integral stays in the group.
            Group.remove(QStringLiteral("mapWindowHeight"));
        }
        Options.insert(QStringLiteral("clientWindowOptions"), Group);
    });
    // Inserted even when Flat is empty, and replaces any "options" member already there. The next
    // step looks for this member.
    Options.insert(QStringLiteral("options"), Flat);
    return Options;
}

QJsonObject migrateToVersion7(QJsonObject Options)
{
    if (!Options.contains(QStringLiteral("options"))) {
        return Options;
    }
    QJsonObject Flat = ::shared::jsonGetObject(Options, QStringLiteral("options"));
    // Source and destination are the same object, so this renames in place. actionBarShowRight
    // sets both the bottom and the right switch: true turns both on.
    moveBooleansToKeys(Flat, Flat,
        {
            { QStringLiteral("actionBarShowRight"),
                { QStringLiteral("actionBarsShowBottom"), QStringLiteral("actionBarsShowRight") } },
            { QStringLiteral("actionBarShowLeft"), { QStringLiteral("actionBarsShowLeft") } },
            { QStringLiteral("actionBarShowAction1"), { QStringLiteral("actionBarShowBottom1") } },
            { QStringLiteral("actionBarShowAction2"), { QStringLiteral("actionBarShowBottom2") } },
            { QStringLiteral("actionBarShowAction3"), { QStringLiteral("actionBarShowBottom3") } },
        });
    Options.insert(QStringLiteral("options"), Flat);
    return Options;
}

QJsonObject migrateClientOptions(QJsonObject Options)
{
    using TStep = QJsonObject (*)(QJsonObject);
    // Steps[N - 1] leads to version N, so the table needs an entry for each version up to
    // LatestClientOptionsVersion, in order. A new step goes at the end, together with raising that
    // constant.
    static const TStep Steps[] = { migrateToVersion1, migrateToVersion2, migrateToVersion3, migrateToVersion4,
        migrateToVersion5, migrateToVersion6, migrateToVersion7 };
    const int Version = clientOptionsVersion(Options);
    // Input without a usable version is handled like version 0. Other negative versions match no
    // step and are returned unchanged.
    if (Version == -1 || Version == 0) {
        Options = migrateToVersion1(std::move(Options));
        Options.insert(VersionKey, 1);
    }
    for (int Target = 2; Target <= LatestClientOptionsVersion; ++Target) {
        // The version is read again for each target, so the number written after one step opens
        // the next. Input at version 4 skips targets 2 to 4 and then runs 5, 6 and 7. Input
        // already at the latest version, or above it, matches no target and comes back unchanged.
        if (clientOptionsVersion(Options) == Target - 1) {
            Options = Steps[Target - 1](std::move(Options));
            Options.insert(VersionKey, Target);
        }
    }
    return Options;
}

} // namespace zarno::config
