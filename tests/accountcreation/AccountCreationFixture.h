#pragma once

#include "TSettableCapsLockProbe.h"
#include "gamewindow/login/TCreateAccountDialogController.h"
#include "support/TFakeAccountCreationService.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

// A controller talking to the fake service, its dialog in a shown window.
class AccountCreationFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static QJsonObject world(const QString& Name, const QString& Region, const QString& PvPType, int PremiumOnly = 0);
    // Status reply with these worlds and recommendation; the challenge is off unless asked.
    void giveStatus(const QJsonArray& Worlds, const QString& Recommended, bool CaptchaDeactivated = true);
    // Opens the dialog and waits until the opening requests are answered.
    bool openDialog();
    bool waitForIdle();
    QString shownError() const;
    // The controller's world proxy as a column of world names.
    QStringList shownWorlds() const;
    void createController(const QUrl& ServiceUrl);

    testsupport::TFakeAccountCreationService m_Service;
    std::shared_ptr<TSettableCapsLockProbe> m_pCapsLock = std::make_shared<TSettableCapsLockProbe>();
    // The view's delayed checks run on this clock: a test moves it instead of waiting.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    QUrl m_RecaptchaV2Url;
    QUrl m_RecaptchaV3Url;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<zarno::gamewindow::TCreateAccountDialogController> m_pController;
};
