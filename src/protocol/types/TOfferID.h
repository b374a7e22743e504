#pragma once

#include <QtGlobal>

namespace zarno::store {

// Names one purchasable quantity of an offer, not the offer as a whole.
using TOfferID = quint32;

} // namespace zarno::store
