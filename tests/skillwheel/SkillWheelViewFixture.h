#pragma once

#include "ClientStageDir.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/IGameAction.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "player/TPlayerData.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "shared/text/ClientLocale.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "support/TIdleGameSession.h"
#include "support/TStagedViewTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTranslator>

#include <memory>
#include <vector>

namespace skillwheelviews {

constexpr int KnightWheel = 0;
constexpr int SorcererWheel = 2;

// The catalogue's gem objects: a greater knight gem.
class TWheelViewAppearances : public zarno::appearances::TAppearancesManager
{
public:
    std::vector<zarno::appearances::TAppearanceType> skillWheelGemAppearanceTypes() const override
    {
        std::vector<zarno::appearances::TAppearanceType> Types(1);
        Types[0].id = 5201;
        Types[0].name = QStringLiteral("greater ember gem");
        Types[0].skillWheelGem = zarno::appearances::TAppearanceType::TSkillWheelGem { 2, KnightWheel };
        return Types;
    }
};

// A promoted knight of level 60 with the skill-wheel storage the views reach through the character configuration.
class TWheelViewSession : public testsupport::TIdleGameSession
{
public:
    TWheelViewSession()
    {
        m_pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, pWheel);
        pPlayer->setVocation(1);
        pPlayer->setPromoted(true);
        pPlayer->setLevel(60);
    }
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return pAppearances;
    }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayer; }

    // The server's wheel of the local player with these points and permission, and the same wheel being edited.
    void giveWheel(const ::skillwheel::TSkillWheel& Wheel, int Regular, int Permission = 1, int Special = 0)
    {
        pWheel->setServerSkillWheel(Permission, QStringLiteral("Brann Ashvale"), true, Regular, Special, {}, Wheel);
        pWheel->setCurrentSkillWheel(Wheel);
    }

    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> pWheel
        = std::make_shared<zarno::skillwheel::TSkillWheelStorage>();
    std::shared_ptr<TWheelViewAppearances> pAppearances = std::make_shared<TWheelViewAppearances>();
    std::shared_ptr<zarno::game::TPlayerData> pPlayer = std::make_shared<zarno::game::TPlayerData>();
};

// A knight's wheel with the given tiles set to these points.
inline ::skillwheel::TSkillWheel wheelWith(
    std::initializer_list<std::pair<unsigned, int>> Points, int Vocation = KnightWheel)
{
    ::skillwheel::TSkillWheel Wheel(Vocation);
    for (const auto& [Tile, Value] : Points) {
        Wheel.grid().setPoints(Tile, Value);
    }
    return Wheel;
}

// The tiles of the top-left domain that open its vessel fully (550 points), the three vessel tiles among them.
inline ::skillwheel::TSkillWheel wheelWithOpenTopLeftVessel()
{
    return wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 100 }, { 6, 150 }, { 8, 75 }, { 2, 100 } });
}

// Views on the software scene graph with the shipped English texts, pictures and icon strips, in the program's own
// default locale (the preset table sorts by it); a QML warning fails.
class SkillWheelViewTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        zarno::shared::applyClientLocale();
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        zarno::shared::registerImageProviders(m_Engine);
        collectWarnings(m_Engine, m_Warnings);
        m_Window.resize(1100, 760);
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        QLocale::setDefault(m_Locale);
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    QLocale m_Locale;

    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TWheelViewSession> m_pSession = std::make_shared<TWheelViewSession>();
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace skillwheelviews
