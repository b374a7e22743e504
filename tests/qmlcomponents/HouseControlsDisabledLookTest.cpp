#include "TQmlViewTest.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>

#include <vector>

namespace {

// Each labelled house control twice, enabled and disabled.
const char* const ControlsDocument = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
Column {
    width: 500; height: 400
    ZarnoCheckBox { objectName: "checkBox"; text: "Show arcs" }
    ZarnoCheckBox { objectName: "checkBoxDisabled"; text: "Show arcs"; enabled: false }
    ZarnoComboBox { objectName: "comboBox"; text: "Arc Size"; model: ["Small", "Large"] }
    ZarnoComboBox { objectName: "comboBoxDisabled"; text: "Arc Size"; model: ["Small", "Large"]; enabled: false }
    ZarnoSlider { objectName: "slider"; width: 200; text: "Volume" }
    ZarnoSlider { objectName: "sliderDisabled"; width: 200; text: "Volume"; enabled: false }
})";

class HouseControlsDisabledLookTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Controls.qml"), QString::fromUtf8(ControlsDocument)));
    }

    // The words a control draws (its label, its value), each with the opacity it is drawn at below the control.
    static void collectWords(const QQuickItem* pItem, qreal Opacity, std::vector<std::pair<QString, qreal>>& Words)
    {
        if (!pItem->isVisible()) {
            return;
        }
        const qreal Drawn = Opacity * pItem->opacity();
        const QString Text = pItem->property("text").toString();
        if ((pItem->inherits("QQuickText") || pItem->inherits("QQuickTextInput")) && !Text.isEmpty()) {
            Words.emplace_back(Text, Drawn);
        }
        for (const QQuickItem* pChild : pItem->childItems()) {
            collectWords(pChild, Drawn, Words);
        }
    }

    std::vector<std::pair<QString, qreal>> wordsOf(const char* Name) const
    {
        std::vector<std::pair<QString, qreal>> Words;
        const auto* pControl = m_pView->rootObject()->findChild<QQuickItem*>(QLatin1String(Name));
        if (pControl != nullptr) {
            collectWords(pControl, 1.0, Words);
        }
        return Words;
    }
};

// A disabled control reads as disabled by every word it draws: a bright label or value beside dimmed arrows looks
// like a control the player could change.
TEST_F(HouseControlsDisabledLookTest, EveryWordOfADisabledControlIsDimmed)
{
    const struct
    {
        const char* control;
        std::size_t words;
    } Controls[] = { { "checkBox", 1 }, { "comboBox", 2 }, { "slider", 1 } };
    for (const auto& Control : Controls) {
        const auto Enabled = wordsOf(Control.control);
        ASSERT_EQ(Enabled.size(), Control.words) << Control.control;
        for (const auto& [Text, Opacity] : Enabled) {
            EXPECT_DOUBLE_EQ(Opacity, 1.0) << Control.control << " draws \"" << qPrintable(Text) << "\" dimmed";
        }
        const std::string Disabled = std::string(Control.control) + "Disabled";
        const auto Dimmed = wordsOf(Disabled.c_str());
        ASSERT_EQ(Dimmed.size(), Control.words) << Disabled;
        for (const auto& [Text, Opacity] : Dimmed) {
            EXPECT_LE(Opacity, 0.5) << Disabled << " draws \"" << qPrintable(Text) << "\" bright";
        }
    }
}

} // namespace
