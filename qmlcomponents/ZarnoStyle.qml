pragma Singleton
import QtQuick 2.5

// Sizes, colours and fonts shared by every document of the client.
QtObject {
    readonly property int clientMinWidth: 1024
    readonly property int clientMinHeight: 700
    readonly property int mapWindowMinWidth: 480
    readonly property int mapWindowMargins: 2
    readonly property int sidebarWidth: 176
    // A sidebar widget: header line and frame around its content; minimized it shows only those.
    readonly property int widgetHeaderLineHeight: 15
    readonly property int widgetBorderWidth: 4
    readonly property int widgetMinimizedHeight: widgetHeaderLineHeight + widgetBorderWidth
    readonly property int defaultInitialContentHeight: 38
    // The least a widget with a scroll bar shows: two 12-pixel scroll buttons and a 14-pixel handle.
    readonly property int widgetWithScrollBarMinContentHeight: 38
    // The minimap panel's view of the map, and its marker choice.
    readonly property int minimapViewportWidth: 108
    readonly property int minimapViewportHeight: 111
    readonly property int numberOfMinimapMarkers: 20
    readonly property int numberOfMinimapMarkersPerSelectRow: 10
    readonly property int sideBarPanelPaneBorderWidth: 2
    readonly property int sideBarPanelVerticalDistance: 4
    readonly property int sideBarPanelHorizontalBorderDistance: 6
    // The column right of a panel's bars that holds their numbers.
    readonly property int sideBarPanelRightSideWith: 42
    readonly property int marginUnrelated: 10
    readonly property int marginRelated: 5
    // Between a dialog's border and its content, on each side.
    readonly property int dialogBorderMargin: 10

    readonly property color textColor: "#c0c0c0"
    readonly property color captionTextColor: "#f0f0f0"
    // Words shown but not in force now (an invalid day, an inactive modifier, a look not owned): dimmer than the
    // text colour, yet 4.5:1 on the dialog greys.
    readonly property color dimmedTextColor: "#969696"
    // Words over a coloured bar (hit points, mana): light enough for the bars' reds and blues.
    readonly property color barTextColor: captionTextColor
    readonly property color dialogBackgroundColor: "#2a2a2a"
    readonly property color dialogBorderColor: "#787878"
    readonly property color captionBackgroundColor: "#1f1f1f"
    // The chosen row of a list or table: clear against the dialog, and the light text stays readable on it (the
    // text colour reaches 4.6:1 on it).
    readonly property color selectionBackgroundColor: "#3c4e6a"
    // A push button that is on (a checked mode or tab) wears the selection's colour; held down it sinks darker; on
    // but disabled it keeps a dimmed blue, so the player still sees which mode is on. The caption text reads at least
    // 3:1 on each, also at the half opacity of a disabled button.
    readonly property color buttonCheckedColor: selectionBackgroundColor
    readonly property color buttonPressedColor: "#2b3850"
    readonly property color buttonCheckedDisabledColor: "#34405a"
    readonly property int fontPixelSize: 11
    readonly property int captionHeight: 18
    // The named colours that controllers also put into rich texts (gamewindow/shell/StyleColors.h).
    readonly property color white5: "#c0c0c0"
    readonly property color red2: "#d33c3c"
    readonly property color green1: "#44ad25"
    readonly property color grey3: "#707070"
    readonly property color black3: "#3f3f3f"
    // The "Negative" text style: a value that is out of bounds, a price the player cannot pay, a loss, a sale. Light
    // enough to read 4.5:1 on the dialog greys, which red2 does not even on black; red2 stays for the rich texts that
    // name it.
    readonly property color negativeTextColor: "#ff6b6b"
    // A skill's value above its base, on the status bar and in the skills widget alike; below its base it takes the
    // "Negative" colour and with nothing left the dimmed text colour.
    readonly property color skillValueAboveBaseColor: "#40ff40"
    // A gain or loss: the hunting session's balance.
    readonly property color modifierPositiveColor: green1
    readonly property color modifierNegativeColor: negativeTextColor
    // The reward wall's tiles and the pick dialog's weight column.
    readonly property int rewardWallItemSize: 52
    readonly property int pickItemWeightWith: 80

    // Calendars: the day cells, their captions, event bars and the picker's navigation bar.
    readonly property color calenderSelectedDayBackgroundColor: "#5a6e8c"
    readonly property color calenderCurrentDayBackgroundColor: "#4a4a3a"
    readonly property color calenderVisibleMonthBackgroundColor: "#2c2c2c"
    readonly property color calenderOtherMonthBackgroundColor: "#1c1c1c"
    readonly property color calenderNavigationBarBackgroundColor: "#1f1f1f"
    readonly property color calendarDayCaptionBackgroundColor: "#262626"
    readonly property color calendarSelectedDayTextColor: "#ffffff"
    readonly property color calendarCurrentDayTextColor: "#f0d060"
    // Dimmer than a valid day, yet readable on both day backgrounds.
    readonly property color calendarInvalidDayTextColor: dimmedTextColor
    readonly property int calendarDayCaptionHeight: 18
    readonly property int calendarEventEntryHeight: 14
    readonly property int calendarNarrowMargin: 2
    // Online VIPs and the own character's rows of the highscores: light enough to read 4.5:1 on the selection too,
    // where the own row always stands.
    readonly property color vipOnlineTextColor: "#66dd44"
    // The news dialog's list of entries.
    readonly property int newsMainContentViewHeight: 420

    readonly property color tooltipBackgroundColor: "#c0c0c0"
    readonly property color tooltipTextColor: "#3F3F3F"
    readonly property int tooltipBorderMargin: 4
    readonly property string tooltipFontFamily: "Verdana"
    readonly property int tooltipFontPixelSize: 11
    readonly property int restrictedTooltipWidth: 450
    readonly property int characterNameHintWidth: 200
    readonly property int guiHelpTooltipDelayInMs: 0
    // How long a search field waits after the last key before it filters.
    readonly property int searchDelayInMs: 300

    // The names and counts above creatures on the map.
    readonly property string hudFontFamily: "Verdana"
    readonly property int hudFontPixelSize: 11

    // Limits and sizes of the account-creation form.
    readonly property int eMailAdressLength: 49
    readonly property int passwordLength: 29
    readonly property int maxCharacterNameLength: 29
    readonly property int textAsyncValidationDealy: 500
    readonly property int buttonWidthWider: 108
    // The square confirm button of the store's purchase success.
    readonly property int successButtonSize: 108
    readonly property int textFieldWidth: 180
    readonly property int lableTextWidth: 144

    // The VIP list and its edit dialog: icons to choose from, the description's limit, the list's bottom margin.
    readonly property int numberOfVipIcons: 11
    readonly property int maxDescriptionLength: 128
    readonly property int vipListBottomMargin: 5

    // Text styles by name (ZarnoText's styleType): colour and weight.
    readonly property var textStyles: ({
        "VipHighlight": { color: "#FFFFFF", bold: true },
        "VipOnline": { color: vipOnlineTextColor, bold: false },
        "VipOffline": { color: negativeTextColor, bold: false },
        "VipPending": { color: "#E0A030", bold: false },
        "VipExerciseWeaponTraining": { color: "#5F9FE0", bold: false },
        "VipGroup": { color: "#F0F0F0", bold: true }
    })

    // The chat console: its tab bar, tabs, lines and input line.
    readonly property int tabBarHeight: 16
    // The tab bar reaches this far down over the console's frame, so the current tab joins it.
    readonly property int tabOverlapFakeHeight: 2
    readonly property int chatTabWidth: 96

    // The currencies by name, one entry each: the icon a price or balance shows in what it is paid, and the
    // property of "storeAndResourceBalanceHelper" that counts it ("" for the coins, which its coin balance holds).
    readonly property var currencies: ({
        "GoldCoin": { icon: "/images/icon-goldcoin.png", balance: "totalGoldBalance" },
        "BankGoldCoin": { icon: "/images/icon-goldcoin.png", balance: "bankGoldBalance" },
        "GuildBankGoldCoin": { icon: "/images/icon-goldcoin.png", balance: "guildBankGoldBalance" },
        "ZarnoCoin": { icon: "/images/icon-zarnocoin.png", balance: "" },
        "ZarnoCoinTransferable": { icon: "/images/icon-zarnocoin-transferable.png", balance: "" },
        "PreyHuntingTaskTokens": { icon: "/images/preyhuntingtask-tokens.png", balance: "preyHuntingTaskTokens" },
        "PreyWildcards": { icon: "/images/icon-preywildcard.png", balance: "preyWildcards" },
        "Slivers": { icon: "/images/icon-exalted-sliver.png", balance: "exaltedSliversCount" },
        "ExaltedCore": { icon: "/images/icon-exalted-core.png", balance: "exaltedCoreCount" },
        "Dust": { icon: "/images/icon-exalted-dust.png", balance: "exaltedDustBalance" }
    })
    // The icon of a currency by its name; "" for a name without one.
    function currencyIcon(Name) {
        var Currency = currencies[Name]
        return Currency !== undefined ? Currency.icon : ""
    }
    // The store's currencies by their number (0 coins, 1 transferable coins, 2 tournament coins). A price shows the
    // icon of the coins or the transferable coins, none for another currency, in which nothing can be bought; a
    // change of the balance in the history shows the icon of each, the tournament coins' too. A number the store does
    // not know shows none.
    readonly property var storeCurrencyNames: ["ZarnoCoin", "ZarnoCoinTransferable"]
    readonly property string tournamentCoinIcon: "/images/icon-tournamentcoin.png"
    function storeCurrencyIcon(Currency) {
        return Currency >= 0 && Currency < storeCurrencyNames.length ? currencyIcon(storeCurrencyNames[Currency]) : ""
    }
    function storeBalanceChangeIcon(Currency) {
        return Currency === 2 ? tournamentCoinIcon : storeCurrencyIcon(Currency)
    }

    // The objects that stand for the currencies of the store and the exaltation forge, and the forge's object scale.
    readonly property int goldCoinId: 3031
    readonly property int exaltedDustId: 37160
    readonly property int exaltedslivertId: 37109
    readonly property int exaltedCoreId: 37110
    readonly property int exaltationForgeItemScaleFactor: 2
    // How far the mouse must pull a tab past the end of the tab list before it may leave it.
    readonly property int dragStickTreshold: 25
    readonly property int chatTextToFrameMargin: 5
    readonly property int chatInputMaxLength: 255
    readonly property color chatInputSpecialChannelColor: "#9F9FFE"
    readonly property var textColors: ({ "Default": "#F4F4F4" })
    readonly property int buttonWidthBroad: 86
    readonly property font defaultTextFont: Qt.font({ family: "Verdana", pixelSize: 11, bold: true })

    // The client publishes "UICachingEnabled", false on the software scene graph: panels, widgets, the status bar
    // and the chat render into a cached layer only while it is true. A view without the name draws directly.
    readonly property bool uiCachingEnabled: typeof UICachingEnabled !== "undefined" && UICachingEnabled === true

    // Drag keys: a drop area takes a drag only when one of its keys is among the drag's.
    readonly property string dragKeyMoveZarnoObject: "application/x-move-zarno-object"
    readonly property string dragKeyChatChannelTab: "application/x-chatchanneltab"
    readonly property string dragKeySidebarPanel: "application/x-sidebarpanel"
    // %1: the id of the sidebar that holds the widget.
    readonly property string dragKeyWidgetInternal: "application/x-sidebarwidget-%1"
    readonly property string dragKeyWidgetSidebar: "application/x-widget-to-sidebar"
    readonly property string dragKeyActionButton: "application/x-action-button"
    readonly property string dragKeySpell: "application/x-spell"

    // Action bars: a button slot, the gap between slots and bars, the lock button, and the press timings of a
    // button (first repeat, repeat, repeat of a text, how long an equip shows as worn before the server answers).
    readonly property int marginNarrow: 2
    readonly property int actionBarSlotSize: 34
    readonly property int actionBarSlotMargin: 2
    readonly property int containerSlotSize: 34
    readonly property int containerSlotsMargin: 2
    readonly property int actionBarLockButtonWidth: 12
    readonly property int actionBarLockButtonHeight: 12
    readonly property int actionBarPressedTriggerDelay: 500
    readonly property int actionBarReapeatDealy: 500
    readonly property int actionBarReapeatTextDelay: 2500
    readonly property int actionBarServerEquipDelay: 500

    // The skill wheel: the width of the lines between its rings, and per quarter (top left, top right, bottom left,
    // bottom right) the colour of spent points and the colour of a tile that is open to points.
    readonly property int skillWheelLineWidth: 2
    readonly property var skillWheelFillColors: [ "#c8a040", "#4aa0d0", "#50b050", "#c05050" ]
    readonly property var skillWheelBaseColors: [ "#40503c20", "#40204860", "#40285028", "#40602828" ]
    readonly property color skillWheelHoverColor: "#50ffffff"
}
