#pragma once

namespace zarno::qmlcomponents {

// Registers the program's QML module "com.halvorn.qmlcomponents" 1.0: its creatable types, the types QML only
// names or reads enumerations of, and its singletons. Called once, before the first document is loaded;
// registering twice would register every type again.
void registerQmlTypes();

} // namespace zarno::qmlcomponents
