#pragma once

namespace zarno::config {

// Makes the options page classes known to QML as uncreatable types of the client's module, so that page
// documents can name their enumerations (HotkeysQMLOptionsPage.CustomHotkeys).
void registerConfigQmlTypes(const char* ModuleUri, int MajorVersion, int MinorVersion);

} // namespace zarno::config
