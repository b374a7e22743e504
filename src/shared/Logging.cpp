#include "shared/Logging.h"

#include <QMessageLogContext>
#include <QString>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <easylogging++.h>

INITIALIZE_EASYLOGGINGPP

namespace shared {

namespace {

const char* const LOGGER_ID = "EASY_LOGGING_FILE_LOGGER";
const char* const LINE_FORMAT = "[ %datetime{%Y-%M-%d %H:%m:%s,%g} ] %msg";
const int MAX_LOG_FILE_SIZE = 1048576;

using THook = std::function<void(const QString&)>;

// Read on every logging thread, replaced on the GUI thread: swapped as a whole, never changed in place.
std::shared_ptr<const THook> s_pHook;
std::mutex s_HandlerMutex;
QtMessageHandler s_InstalledHandler = nullptr;

std::shared_ptr<const THook> currentHook()
{
    return std::atomic_load(&s_pHook);
}

} // namespace

void setUpLogging(const QString& LogFilePath)
{
    el::Configurations Configuration;
    Configuration.setToDefault();
    Configuration.setGlobally(el::ConfigurationType::Format, LINE_FORMAT);
    Configuration.setGlobally(el::ConfigurationType::Filename, LogFilePath.toStdString());
    Configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "true");
    el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);
    // Every line reaches the disk at once: the lines before a crash are the ones that matter.
    el::Loggers::addFlag(el::LoggingFlag::ImmediateFlush);
    Configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    Configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, std::to_string(MAX_LOG_FILE_SIZE));
    el::Loggers::reconfigureLogger(el::Loggers::getLogger(LOGGER_ID, true), Configuration);

    std::lock_guard<std::mutex> Lock(s_HandlerMutex);
    if (s_InstalledHandler != nullptr) {
        throw std::runtime_error("CurrentQtMessageHandler != nullptr");
    }
    qInstallMessageHandler(&qtMessageToLog);
    s_InstalledHandler = &qtMessageToLog;
}

void setLogMessageHook(std::function<void(const QString&)> Hook)
{
    std::shared_ptr<const THook> pHook;
    if (Hook) {
        pHook = std::make_shared<const THook>(std::move(Hook));
    }
    std::atomic_store(&s_pHook, pHook);
}

void qtMessageToLog(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    const QByteArray Local = Text.toLocal8Bit();
    if (const auto pHook = currentHook()) {
        (*pHook)(Text);
    }

    el::Level Level = el::Level::Unknown;
    switch (Type) {
    case QtDebugMsg:
        Level = el::Level::Debug;
        break;
    case QtInfoMsg:
        Level = el::Level::Info;
        break;
    case QtWarningMsg:
        Level = el::Level::Warning;
        break;
    case QtCriticalMsg:
        Level = el::Level::Error;
        break;
    case QtFatalMsg:
        Level = el::Level::Fatal;
        break;
    }
    if (Level == el::Level::Unknown) {
        return;
    }
    {
        el::base::Writer Writer(
            Level, Context.file ? Context.file : "", Context.line, Context.function ? Context.function : "");
        Writer.construct(1, LOGGER_ID) << Local.constData();
    }
    if (Type == QtFatalMsg) {
        std::abort();
    }
}

void removeQtMessageHandler()
{
    std::lock_guard<std::mutex> Lock(s_HandlerMutex);
    qInstallMessageHandler(nullptr);
    s_InstalledHandler = nullptr;
}

} // namespace shared
