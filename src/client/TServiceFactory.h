#pragma once

#include <QString>

#include <memory>

namespace zarno::config {
class TZarnoConfig;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
}
namespace zarno::sprites {
class TSpritesheetManager;
}
namespace systemsurvey {
class TFPSHistoryUploader;
class TSystemSurveyValueRetriever;
} // namespace systemsurvey

namespace zarno::client {

// Builds the services the game client creates late: the sprite-sheet manager and the frame-rate history
// uploader. It reads its own configuration over the installation's base directory, so it can be made on the
// stack wherever it is needed.
class TServiceFactory
{
public:
    TServiceFactory();
    // Over a configuration of the caller's.
    explicit TServiceFactory(std::shared_ptr<zarno::config::TZarnoConfig> pConfig);

    // Raises the file-system helpers' error when DirectoryPath does not exist.
    static std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> makeFileSystemHelpers(const QString& DirectoryPath);

    // The cache holds spritesheetCacheSize sheets, by default as many as fit into half the machine's memory
    // (asked of this machine, or of the given retriever).
    std::shared_ptr<zarno::sprites::TSpritesheetManager> createSpritesheetManager() const;
    std::shared_ptr<zarno::sprites::TSpritesheetManager> createSpritesheetManager(
        const systemsurvey::TSystemSurveyValueRetriever& MemoryRetriever) const;
    std::shared_ptr<systemsurvey::TFPSHistoryUploader> createFpsHistoryUploader() const;
    std::shared_ptr<zarno::config::TZarnoConfig> config() const { return m_pConfig; }

private:
    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig;
};

} // namespace zarno::client
