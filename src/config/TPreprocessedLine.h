#pragma once

#include <QString>

namespace zarno::config {

// One setting line of the older client's configuration file, split at " = ".
struct TPreprocessedLine
{
    QString key;
    QString value;
};

} // namespace zarno::config
