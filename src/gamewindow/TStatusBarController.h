#pragma once

#include <QObject>

namespace zarno::gamewindow {

// The status bar above the map window. QML names the type and reads its enumerations.
class TStatusBarController : public QObject
{
    Q_OBJECT

public:
    enum DialogAnchor {
        Invalid = 0,
        Top = 1,
        Bottom = 2,
        Left = 3,
        Right = 4,
    };
    Q_ENUM(DialogAnchor)

    enum DialogStyle {
        Default = 0,
        Compact = 1,
        Large = 2,
        Parallel = 3,
    };
    Q_ENUM(DialogStyle)

    explicit TStatusBarController(QObject* pParent = nullptr);
    ~TStatusBarController() override;
};

} // namespace zarno::gamewindow
