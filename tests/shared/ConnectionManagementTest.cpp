/*
 * Tests two helpers for Qt signal connections. The manager collects connections so that they can
 * be cut together; the wrapper merges signals from several sources into one deferred signal and
 * then stays quiet until rearmed. Cutting the connections through the wrapper's own manager
 * silences it even when it is armed.
 */
#include "shared/TQtConnectionManager.h"
#include "shared/TQtConnectionWrapper.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

TEST(QtConnectionManager, DisconnectsAllAndToleratesDuplicatesAndGoneSenders)
{
    int Calls = 0;
    QObject Receiver;
    auto pSender = std::make_unique<QObject>();
    {
        shared::TQtConnectionManager Manager;
        const QMetaObject::Connection Connection
            = QObject::connect(pSender.get(), &QObject::objectNameChanged, &Receiver, [&Calls]() { ++Calls; });
        Manager.add(Connection);
        // The same handle twice is still one connection, so the slot runs once, and disconnecting
        // it a second time must do no harm.
        Manager.add(Connection);
        pSender->setObjectName("a");
        EXPECT_EQ(Calls, 1);
        Manager.disconnectAll();
        pSender->setObjectName("b");
        EXPECT_EQ(Calls, 1);
        Manager.disconnectAll();

        Manager.add(QObject::connect(pSender.get(), &QObject::objectNameChanged, &Receiver, [&Calls]() { ++Calls; }));
        // Qt drops a connection together with its sender, so the manager is left with a handle to
        // a connection that is gone.
        pSender.reset(); // the manager goes after its sender
    }
    EXPECT_EQ(Calls, 1);
}

TEST(QtConnectionWrapper, FiresOncePerArmingOnTheNextPass)
{
    QTimer SourceA;
    QTimer SourceB;
    shared::TQtConnectionWrapper Wrapper;
    Wrapper.connectTo(&SourceA, &QTimer::objectNameChanged);
    Wrapper.connectTo(&SourceB, &QTimer::objectNameChanged);
    QSignalSpy Fired(&Wrapper, &shared::TQtConnectionWrapper::signal);

    SourceA.setObjectName("1");
    SourceA.setObjectName("2");
    EXPECT_EQ(Fired.count(), 0) << "deferred to the next pass of the event loop";
    testsupport::processEventsFor(20);
    EXPECT_EQ(Fired.count(), 1);

    SourceB.setObjectName("3");
    testsupport::processEventsFor(20);
    EXPECT_EQ(Fired.count(), 1) << "fired already; waits for rearm";

    Wrapper.rearm();
    // Both sources emit before the event loop runs, yet one arming allows one signal: the count
    // goes from 1 to 2, not 3.
    SourceB.setObjectName("4");
    SourceA.setObjectName("5");
    testsupport::processEventsFor(20);
    EXPECT_EQ(Fired.count(), 2) << "whichever source emits first";

    Wrapper.connectionManager().disconnectAll();
    Wrapper.rearm();
    SourceA.setObjectName("6");
    testsupport::processEventsFor(20);
    EXPECT_EQ(Fired.count(), 2);
}

} // namespace
