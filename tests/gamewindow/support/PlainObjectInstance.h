#pragma once

#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace gamewindowtest {

// An object of a bare type of that id, as a container slot or a depot row shows it. The types live as long as the
// test program.
std::shared_ptr<zarno::appearances::TAppearanceInstance> plainObjectInstance(quint16 TypeId);

} // namespace gamewindowtest
