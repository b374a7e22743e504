#pragma once

#include <QJsonObject>
#include <QString>

#include <utility>
#include <vector>

namespace zarno::config {

// The layout version that the migration chain produces.
constexpr int LatestClientOptionsVersion = 7;
// Only the step to version 1 rewrites the hotkey options (maps from key text become binding lists); from this
// version on they stand in the file as the current reader expects them.
constexpr int FirstVersionWithCurrentHotkeyOptions = 1;

// Brings the top-level object of an older clientoptions.json, one version at a time, into the current layout.
// Works on JSON values only and never fails: values of the wrong type are skipped or converted.
QJsonObject migrateClientOptions(QJsonObject Options);

// The stored layout version; -1 when missing, not a number, not integral or outside the 32-bit range.
int clientOptionsVersion(const QJsonObject& Options);

QJsonObject migrateToVersion1(QJsonObject Options);
QJsonObject migrateToVersion2(QJsonObject Options);
QJsonObject migrateToVersion3(QJsonObject Options);
QJsonObject migrateToVersion4(QJsonObject Options);
QJsonObject migrateToVersion5(QJsonObject Options);
QJsonObject migrateToVersion6(QJsonObject Options);
QJsonObject migrateToVersion7(QJsonObject Options);

using TKeyRenames = std::vector<std::pair<QString, QString>>;

// Each mover copies, for every (old key, new key) pair in ascending order of the old key, the source value under
// the new key when it passes the mover's type test, and removes the old key from the source group.
void moveBooleanValues(QJsonObject& Source, QJsonObject& Destination, TKeyRenames Renames);
void moveIntegerValues(QJsonObject& Source, QJsonObject& Destination, TKeyRenames Renames);
void moveDoubleValues(QJsonObject& Source, QJsonObject& Destination, TKeyRenames Renames);

} // namespace zarno::config
