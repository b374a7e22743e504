#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace zarno::trade {

// Which part of the auction preparation the server's last configuration message carried.
enum class ECharacterTradeDataType : quint8 {
    BaseData = 0,
    FirstItemList = 1,
    SecondItemList = 2,
    TextualHighlights = 3,
    Summary = 4,
};

} // namespace zarno::trade

Q_DECLARE_METATYPE(zarno::trade::ECharacterTradeDataType)
