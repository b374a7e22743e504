#pragma once

// The client's look as the application object carries it: the palette's link colours, which rich text takes as it
// reads its markup, are the house link colour. The client's start-up and every test program apply it once their
// application object exists and before the first view is made, so that a test sees the links a player sees.
namespace zarno::qmlcomponents {

void applyClientLook();

} // namespace zarno::qmlcomponents
