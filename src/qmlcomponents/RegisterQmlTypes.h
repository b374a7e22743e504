#pragma once

namespace zarno::qmlcomponents {

// Registers the program's QML module "com.halvorn.qmlcomponents" 1.0. Called once, before the
// main window document is loaded.
void registerQmlTypes();

} // namespace zarno::qmlcomponents
