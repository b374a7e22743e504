#pragma once

#include <QObject>

namespace zarno::gamewindow {

// Published to the QML documents as "storeAndResourceBalanceHelper"; the store and the resource widgets ask it for
// the player's balances. A child of the QML engine.
class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT

public:
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent);
    ~TStoreAndResourceBalanceHelperController() override;
};

} // namespace zarno::gamewindow
