#include "assets/AssetsLogging.h"

Q_LOGGING_CATEGORY(lcAssets, "assets")
