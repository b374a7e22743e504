#pragma once

#include <QString>

namespace zarno::store {

// The server's description of an offer: rich text with placeholders of the form {name} or {name|argument}.
using TStoreOfferDescription = QString;

} // namespace zarno::store
