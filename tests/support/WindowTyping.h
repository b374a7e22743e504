#pragma once

#include <QString>
#include <QTest>
#include <QWindow>

namespace testsupport {

// QTest types whole texts into widgets only; into a window each character goes as a key click of its own, to the
// item that has the focus.
inline void typeIntoWindow(QWindow& Window, const QString& Text)
{
    for (const QChar Character : Text)
        QTest::keyClick(&Window, Character.toLatin1());
}

} // namespace testsupport
