/*
 * Checks when the outfit model announces a change, how it copies another outfit and what state it
 * has when QML declares it. Both table tests start each case from one shared baseline in new
 * objects, so every expected count is relative to those values and no case affects the next.
 * Signals are recorded only once the baseline is filled in, which keeps the filling out of the
 * counts. The last test goes through a QML engine and inspects the declared object from C++.
 */
#include "bossbestiary/TOutfitQmlModel.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using zarno::gamewindow::TOutfitQmlModel;
using zarno::qmlcomponents::TOutfitColorQmlType;

// The order is head, torso, legs, detail: the baseline's 3, 14, 25, 36 put 25 on the legs, the
// index that OneDiffers raises to 26.
void setOutfitColorIndices(TOutfitColorQmlType& Colors, int Head, int Torso, int Legs, int Detail)
{
    Colors.setHeadColorIndex(Head);
    Colors.setTorsoColorIndex(Torso);
    Colors.setLegsColorIndex(Legs);
    Colors.setDetailColorIndex(Detail);
}

// Baseline of both tables; changing a value here shifts their expected counts. Writing true to the
// first add-on is silent because it is already true here, while the same write to the second
// add-on is a change.
void fillOutfit(TOutfitQmlModel& Outfit)
{
    Outfit.setOutfitID(1204);
    setOutfitColorIndices(*Outfit.colors(), 3, 14, 25, 36);
    Outfit.setFirstAddOn(true);
    Outfit.setSecondAddOn(false);
    Outfit.setIsObjectOutfit(false);
}

// Every write emits outfitChanged() once when it changes something and not at all otherwise; the colour object
// tells its own colorChanged() first.
TEST(OutfitQmlModelTest, EachChangingWriteEmitsOnceAndAnEqualWriteNothing)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TOutfitQmlModel&)> Write;
        // Signals expected from the single call of Write, counted from the baseline.
        int OutfitSignals;
        int ColorSignals;
    };
    TOutfitColorQmlType SameColors;
    // A separate object holding the baseline's values. Passing it must be silent, so setColors()
    // has to go by the indices and not by the pointer. Both colour objects must outlive the table,
    // whose functions capture them by reference.
    setOutfitColorIndices(SameColors, 3, 14, 25, 36);
    TOutfitColorQmlType OneDiffers;
    setOutfitColorIndices(OneDiffers, 3, 14, 26, 36);
    // The 16-bit case writes 0x10000 + 1204 = 66740, whose low 16 bits are 1204 again, so nothing
    // changes and nothing is emitted.
    const TCase Cases[] = {
        { "same identifier", [](TOutfitQmlModel& O) { O.setOutfitID(1204); }, 0, 0 },
        { "identifier kept in 16 bits", [](TOutfitQmlModel& O) { O.setOutfitID(0x10000 + 1204); }, 0, 0 },
        { "another identifier", [](TOutfitQmlModel& O) { O.setOutfitID(1205); }, 1, 0 },
        { "same first add-on", [](TOutfitQmlModel& O) { O.setFirstAddOn(true); }, 0, 0 },
        { "second add-on", [](TOutfitQmlModel& O) { O.setSecondAddOn(true); }, 1, 0 },
        { "object flag", [](TOutfitQmlModel& O) { O.setIsObjectOutfit(true); }, 1, 0 },
        { "equal colours", [&](TOutfitQmlModel& O) { O.setColors(&SameColors); }, 0, 0 },
        { "null colours", [](TOutfitQmlModel& O) { O.setColors(nullptr); }, 0, 0 },
        { "one colour index differs", [&](TOutfitQmlModel& O) { O.setColors(&OneDiffers); }, 1, 1 },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TOutfitQmlModel Outfit;
        fillOutfit(Outfit);
        // One list for both signals keeps their relative order, which two separate spies would not
        // show.
        std::vector<const char*> Order;
        QObject::connect(&Outfit, &TOutfitQmlModel::outfitChanged, [&] { Order.push_back("outfit"); });
        QObject::connect(Outfit.colors(), &TOutfitColorQmlType::colorChanged, [&] { Order.push_back("color"); });
        Case.Write(Outfit);
        // A string_view makes this compare the text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(std::count(Order.begin(), Order.end(), std::string_view("outfit")), Case.OutfitSignals);
        EXPECT_EQ(std::count(Order.begin(), Order.end(), std::string_view("color")), Case.ColorSignals);
        if (Case.ColorSignals > 0) {
            EXPECT_EQ(std::string_view(Order.front()), "color") << "the colours change before the outfit says so";
        }
    }
    TOutfitQmlModel Outfit;
    fillOutfit(Outfit);
    // The counts above say nothing about the stored value, so it is read back here.
    Outfit.setColors(&OneDiffers);
    EXPECT_EQ(Outfit.colors()->legsColorIndex(), 26);
    Outfit.setColors(nullptr);
    EXPECT_EQ(Outfit.colors()->legsColorIndex(), 26) << "null leaves the colours as they are";
}

TEST(OutfitQmlModelTest, AssignFromCopiesComponentByComponent)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TOutfitQmlModel&)> Source;
        // One signal for each component that differs, with the four colour indices counting as a
        // single component. When everything differs that makes 5: identifier, colours, two add-ons
        // and the object flag.
        int OutfitSignals;
    };
    const TCase Cases[] = {
        { "identical", [](TOutfitQmlModel& O) { fillOutfit(O); }, 0 },
        { "only the second add-on differs", [](TOutfitQmlModel& O) { fillOutfit(O); O.setSecondAddOn(true); }, 1 },
        { "only one colour differs",
            [](TOutfitQmlModel& O) { fillOutfit(O); O.colors()->setDetailColorIndex(1); }, 1 },
        { "everything differs",
            [](TOutfitQmlModel& O) {
                O.setOutfitID(77);
                setOutfitColorIndices(*O.colors(), 1, 2, 3, 4);
                O.setFirstAddOn(false);
                O.setSecondAddOn(true);
                O.setIsObjectOutfit(true);
            },
            5 },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TOutfitQmlModel Source;
        Case.Source(Source);
        TOutfitQmlModel Target;
        fillOutfit(Target);
        QSignalSpy Changed(&Target, &TOutfitQmlModel::outfitChanged);
        Target.assignFrom(Source);
        EXPECT_EQ(Changed.count(), Case.OutfitSignals);
        EXPECT_EQ(Target.outfitID(), Source.outfitID());
        EXPECT_EQ(Target.colors()->toJsonObject(), Source.colors()->toJsonObject());
        EXPECT_EQ(Target.firstAddOn(), Source.firstAddOn());
        EXPECT_EQ(Target.secondAddOn(), Source.secondAddOn());
        EXPECT_EQ(Target.isObjectOutfit(), Source.isObjectOutfit());
        // Equal values could also come from a copied pointer, and then a later colour write to one
        // outfit would show up in the other.
        EXPECT_NE(Target.colors(), Source.colors()) << "two outfits never share their colours";
    }
}

// An Outfit declared in QML starts empty, and QML writes reach the object.
TEST(OutfitQmlModelTest, AnOutfitDeclaredInQmlStartsEmpty)
{
    // Must come before the component is created, or the import of the module and the Outfit type
    // would not resolve.
    zarno::qmlcomponents::registerQmlTypes();
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.15\nimport com.halvorn.qmlcomponents 1.0\n"
                      "Item {\n property alias outfit: declared\n Outfit { id: declared }\n"
                      " function wear() { declared.outfitID = 1204; declared.secondAddOn = true }\n"
                      " readonly property int head: declared.colors.headColorIndex\n}\n",
        QUrl());
    // create() leaves ownership with the caller. Being declared after the engine, the object is
    // also destroyed before it.
    std::unique_ptr<QObject> pRoot(Component.create());
    ASSERT_NE(pRoot, nullptr) << Component.errorString().toStdString();
    // The alias makes the inner object reachable as a property of the root. The pointer is only
    // borrowed and must not be used once pRoot is gone.
    auto* pOutfit = pRoot->property("outfit").value<TOutfitQmlModel*>();
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->outfitID(), 0u);
    EXPECT_EQ(pOutfit->colors()->toJsonObject(),
        QJsonObject({ { "head", 0 }, { "torso", 0 }, { "legs", 0 }, { "detail", 0 } }));
    EXPECT_FALSE(pOutfit->firstAddOn());
    EXPECT_FALSE(pOutfit->secondAddOn());
    EXPECT_FALSE(pOutfit->isObjectOutfit());
    EXPECT_EQ(pRoot->property("head").toInt(), 0);

    QSignalSpy Changed(pOutfit, &TOutfitQmlModel::outfitChanged);
    QMetaObject::invokeMethod(pRoot.get(), "wear");
    // wear() changes two defaults, 0 to 1204 and false to true, and each write is announced
    // separately.
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(pOutfit->outfitID(), 1204u);
    EXPECT_TRUE(pOutfit->secondAddOn());
}

} // namespace
