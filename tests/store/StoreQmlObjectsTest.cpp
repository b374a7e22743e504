/*
 * Checks the store's text helpers and the objects that present its plain records to QML: a test
 * fills a record, wraps it and reads the properties. The fixture puts a translator and a manual
 * clock in place for the whole process and takes both away afterwards, so texts and remaining sale
 * times don't depend on the machine. Most cases sit in tables, with the input or a name printed
 * when a row fails.
 */
#include "TStoreTextTranslator.h"
#include "support/TManualClock.h"
#include "support/TScopedDefaultLocale.h"

#include "store/StoreTexts.h"
#include "store/TQmlStoreBalance.h"
#include "store/TQmlStoreCategory.h"
#include "store/TQmlStoreOffer.h"
#include "store/TQmlStoreOfferQuantityConfiguration.h"
#include "store/TQmlStoreTransactionHistoryPage.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TQmlTransactionHistoryEntry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace zarno::store;

// Sale ends are given relative to Now, which the manual clock reports throughout a test, so a
// remaining time can't shift while the test runs.
class StoreQmlObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_Translator);
        m_pClock->dateTime = QDateTime::fromSecsSinceEpoch(Now);
        ::shared::IClockService::setInstance(m_pClock);
    }
    void TearDown() override
    {
        ::shared::IClockService::setInstance(nullptr);
        QCoreApplication::removeTranslator(&m_Translator);
    }

    // Makes a quantity that is marked as a sale; state 2 is the sale mark. SaleEnd is a point in
    // time in seconds since the epoch, and 0 means that no end is given.
    static TStoreOfferQuantityConfiguration sale(quint32 Price, quint32 BasePrice, quint32 SaleEnd)
    {
        TStoreOfferQuantityConfiguration Quantity;
        Quantity.highlightState = 2;
        Quantity.price = Price;
        Quantity.basePrice = BasePrice;
        Quantity.saleEnd = SaleEnd;
        return Quantity;
    }

    // Leaves room in the 32-bit sale end: the few days added in the tables stay far below
    // 4294967295.
    static constexpr qint64 Now = 1800000000;
    storetest::TStoreTextTranslator m_Translator;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
};

// Zero has a word of its own, one coin takes the singular, and from a thousand on the digits are
// grouped with commas.
TEST_F(StoreQmlObjectsTest, PriceAndCoinTexts)
{
    const struct
    {
        qint64 amount;
        const char* price;
        const char* coins;
    } Rows[] = {
        { 0, "Free", "Free Coins" },
        { 1, "1", "1 Coin" },
        { 1250, "1,250", "1,250 Coins" },
        { 1234567, "1,234,567", "1,234,567 Coins" },
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(storePriceText(Row.amount), QString::fromLatin1(Row.price)) << Row.amount;
        EXPECT_EQ(storeCoinAmountText(Row.amount), QString::fromLatin1(Row.coins)) << Row.amount;
    }
    // The grouping does not follow the player's locale.
    const testsupport::TScopedDefaultLocale German { QLocale(QLocale::German) };
    EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(sale(1250, 0, 0)).priceString(), QStringLiteral("1,250"));
}

// Whole units are cut off, not rounded: 90000 seconds are 86400 + 3600 and give one day, 7259
// seconds give two hours. Below an hour no number is shown, and at or after the end the text is
// empty.
TEST_F(StoreQmlObjectsTest, RemainingSaleTime)
{
    const struct
    {
        qint64 remaining;
        const char* longForm;
        const char* shortForm;
    } Rows[] = {
        { 90000, "1 day", "1d" },
        { 3 * 86400 + 5, "3 days", "3d" },
        { 3000, "minutes", "<1h" },
        { 3600, "1 hour", "1h" },
        { 7200 + 59, "2 hours", "2h" },
        { 0, "", "" },
        { -10, "", "" },
    };
    for (const auto& Row : Rows) {
        const auto End = static_cast<quint32>(Now + Row.remaining);
        EXPECT_EQ(storeRemainingSaleTimeText(End, false), QString::fromLatin1(Row.longForm)) << Row.remaining;
        EXPECT_EQ(storeRemainingSaleTimeText(End, true), QString::fromLatin1(Row.shortForm)) << Row.remaining;
    }
}

// A sale needs an end and a price below the base price. Once the end has passed, the quantity
// still counts as on sale but has no text, because no time remains. 80 instead of 100 gives -20%,
// and 90000 seconds add "1d".
TEST_F(StoreQmlObjectsTest, SaleOfAQuantity)
{
    const struct
    {
        const char* name;
        TStoreOfferQuantityConfiguration quantity;
        bool onSale;
        const char* saleString;
    } Rows[] = {
        { "sale with an end", sale(80, 100, Now + 90000), true, "-20% 1d" },
        { "no end", sale(80, 100, 0), false, "" },
        { "ended", sale(80, 100, Now - 1), true, "" },
        { "price not below base", sale(100, 100, Now + 90000), false, "" },
    };
    for (const auto& Row : Rows) {
        TQmlStoreOfferQuantityConfiguration Quantity(Row.quantity);
        EXPECT_EQ(Quantity.isOnSale(), Row.onSale) << Row.name;
        EXPECT_EQ(Quantity.saleStringShort(), QString::fromLatin1(Row.saleString)) << Row.name;
    }
    // 1 instead of 8 saves 87.5 percent, which is rounded up to 88. A base price of 0 gives 0 and
    // must not be divided by.
    EXPECT_EQ(storeDiscountPercent(1, 8), 88);
    EXPECT_EQ(storeDiscountPercent(0, 0), 0);

    // Unknown numbers fall back to a default here, while the protocol conversions throw on them.
    // Line breaks in the reasons become markup, since the texts are meant for display.
    TStoreOfferQuantityConfiguration Odd = sale(1, 2, 0);
    Odd.highlightState = 9;
    Odd.currency = 7;
    Odd.disabledReasons = QStringList { QStringLiteral("not\nnow") };
    TQmlStoreOfferQuantityConfiguration Shown(Odd);
    EXPECT_EQ(Shown.highlightState(), TQmlStoreOfferQuantityConfiguration::STATE_NONE);
    EXPECT_EQ(Shown.currencyType(), TQmlStoreOfferQuantityConfiguration::ZARNO_COINS);
    EXPECT_EQ(Shown.disabledReasons(), QStringList { "not<br/>now" });
}

TEST_F(StoreQmlObjectsTest, HistoryPagesAndEntries)
{
    // Pages count from 0, so page 4 of 5 is the last and has no next one. Without pages there is
    // no way in either direction.
    const struct
    {
        int page;
        int pages;
        bool next;
        bool previous;
    } Pages[] = { { 0, 0, false, false }, { 4, 5, false, true }, { 3, 5, true, true }, { 0, 2, true, false } };
    for (const auto& Row : Pages) {
        TQmlStoreTransactionHistoryPage Page({ Row.page, Row.pages, {} });
        EXPECT_EQ(Page.canLoadNextPage(), Row.next) << Row.page << " of " << Row.pages;
        EXPECT_EQ(Page.canLoadPreviousPage(), Row.previous) << Row.page << " of " << Row.pages;
    }

    using E = TQmlTransactionHistoryEntry;
    // For kind 0 the sign decides both text and type, and zero counts as positive but reads
    // "Free". Kinds 1 and 2 show a word whatever the amount is.
    const struct
    {
        quint8 kind;
        qint64 amount;
        const char* text;
        E::EQmlTransactionType type;
    } Entries[] = {
        { 0, -250, "-250", E::TRANSACTION_TYPE_NEGATIVE },
        { 0, 250, "+250", E::TRANSACTION_TYPE_POSITIVE },
        { 0, 12500, "+12,500", E::TRANSACTION_TYPE_POSITIVE },
        { 0, 0, "Free", E::TRANSACTION_TYPE_POSITIVE },
        { 1, -5, "Gift", E::TRANSACTION_TYPE_GIFT_OR_REFUND },
        { 2, 5, "Refund", E::TRANSACTION_TYPE_GIFT_OR_REFUND },
    };
    for (const auto& Row : Entries) {
        TStoreTransactionHistoryEntry Record;
        Record.kind = Row.kind;
        Record.amount = Row.amount;
        E Entry(Record);
        EXPECT_EQ(Entry.changeText(), QString::fromLatin1(Row.text)) << Row.text;
        EXPECT_EQ(Entry.transactionType(), Row.type) << Row.text;
    }
    TStoreTransactionHistoryEntry Marked;
    Marked.description = QStringLiteral("<b>Kite</b> & co");
    // changeValue gives the low 32 bits as a signed number, so -4294967296 - 3 comes out as -3.
    // The description is escaped, so a "<b>" from the server appears as text.
    Marked.amount = -4294967296LL - 3;
    EXPECT_EQ(E(Marked).description(), QStringLiteral("&lt;b&gt;Kite&lt;/b&gt; &amp; co"));
    EXPECT_EQ(E(Marked).changeValue(), -3);
}

// An outfit has one appearance for each gender, and the male one is shown at first. Setting the
// gender it already has must not signal, so that bindings aren't evaluated again for nothing.
TEST_F(StoreQmlObjectsTest, VisualisationGender)
{
    TStoreVisualisation Record;
    Record.kind = 4;
    Record.maleAppearanceTypeId = 128;
    Record.femaleAppearanceTypeId = 136;
    TQmlStoreVisualisation Visualisation(Record);
    QSignalSpy Changed(&Visualisation, &TQmlStoreVisualisation::genderToShowChanged);
    EXPECT_EQ(Visualisation.appearanceTypeForGenderToShow(), 128);
    Visualisation.setGenderToShow(TQmlStoreVisualisation::MALE);
    EXPECT_EQ(Changed.count(), 0);
    Visualisation.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Visualisation.appearanceTypeForGenderToShow(), 136);

    // A kind of 12 is presented as an image identifier.
    Record.kind = 12;
    EXPECT_EQ(
        TQmlStoreVisualisation(Record).visualisationType(), TQmlStoreVisualisation::VISUALISATION_IMAGE_IDENTIFIER);
    EXPECT_EQ(TQmlStoreVisualisation().genderToShow(), TQmlStoreVisualisation::MALE);
}

TEST_F(StoreQmlObjectsTest, BalanceAndCategories)
{
    TQmlStoreBalance Balance({ 1250, 1000, -5, true }, true);
    EXPECT_EQ(Balance.totalBalanceString(), QStringLiteral("1,250"));
    EXPECT_EQ(Balance.reservedZarnoCoinsString(), QStringLiteral("-5"));
    EXPECT_TRUE(Balance.isUpdating());

    // Builds new objects on each call, so two equal trees share no pointers and the comparison has
    // to go by content.
    auto tree = [](const char* pLeaf) {
        return new TQmlStoreCategory(QStringLiteral("Magic"), { QStringLiteral("magic.png") },
            { new TQmlStoreCategory(QString::fromLatin1(pLeaf), {}, {}) });
    };
    std::unique_ptr<TQmlStoreCategory> pFirst(tree("Runes"));
    std::unique_ptr<TQmlStoreCategory> pSame(tree("Runes"));
    std::unique_ptr<TQmlStoreCategory> pOther(tree("Wands"));
    // Same name and image as the others but no child, so the difference can be found only by
    // looking at the subcategories.
    TQmlStoreCategory Flat(QStringLiteral("Magic"), { QStringLiteral("magic.png") }, {});
    EXPECT_FALSE(pFirst->isDifferentFrom(pSame.get()));
    EXPECT_TRUE(pFirst->isDifferentFrom(pOther.get()));
    EXPECT_TRUE(pFirst->isDifferentFrom(&Flat));
    EXPECT_TRUE(pFirst->isDifferentFrom(nullptr));
}

// One quantity that can be bought is enough for the whole offer, and one that can't is enough for
// the disabled mark; with one of each, both are true.
TEST_F(StoreQmlObjectsTest, OfferFlagsAndOwnedChildren)
{
    TStoreOffer Record;
    Record.name = QStringLiteral("Lamp");
    Record.tryOnKind = 2;
    Record.quantities = { sale(1, 2, 0), sale(1, 2, 0) };
    Record.quantities[1].canBeBought = false;
    Record.products = { { QStringLiteral("Wick"), {} } };
    TQmlStoreOffer Offer(Record, nullptr);
    EXPECT_TRUE(Offer.canBeBought());
    EXPECT_TRUE(Offer.oneOrMoreQuantitiesDisabled());
    EXPECT_TRUE(Offer.canTryOn());
    EXPECT_EQ(Offer.quantities().size(), 2);
    EXPECT_EQ(Offer.products().size(), 1);
    // Without a description manager there is no description to show.
    EXPECT_TRUE(Offer.description().isEmpty());
}

} // namespace
