#include "gamewindow/trade/TQmlChildTransaction.h"

namespace zarno::gamewindow {

TQmlChildTransaction::TQmlChildTransaction(QObject* pParent)
    : QObject(pParent)
{
}

TQmlChildTransaction::~TQmlChildTransaction() = default;

} // namespace zarno::gamewindow
