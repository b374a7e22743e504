#pragma once

#include <QtGlobal>

namespace zarno::store {

// A number of store coins; signed, as balances and history amounts can be negative.
using TStoreCredits = qint64;

} // namespace zarno::store
