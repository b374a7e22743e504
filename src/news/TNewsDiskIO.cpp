/*
 * Registers the shared news data type by name so that queued signal connections can carry it.
 */
#include "news/TNewsDiskIO.h"

namespace zarno::news {

TNewsDiskIO::TNewsDiskIO()
{
    qRegisterMetaType<std::shared_ptr<zarno::news::TNewsData>>("std::shared_ptr<zarno::news::TNewsData>");
}

TNewsDiskIO::~TNewsDiskIO() = default;

} // namespace zarno::news
