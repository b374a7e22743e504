/*
 * Runs the decoding as a pool task and watches its future. When the task finishes, a lambda on
 * this object's thread fetches the image, logs a failure if there was one, and emits the result
 * signal in either case.
 */
#include "sprites/TSpritesheetDecompressorThreadpool.h"

#include "sprites/SpritesLogging.h"
#include "sprites/TSpritesheetDecompressorConcurrentException.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace zarno::sprites {

namespace {

// A free function with its own arguments, so the task does not depend on the decompressor object
// staying alive.
TSpritesheetPointer decompressTask(const TCompressedSpritesheetPointer& pData, const QSize& MaximumSize)
{
    try {
        return std::make_shared<QImage>(TSpritesheetDecompressor::decodeSpritesheet(pData, MaximumSize));
    } catch (const std::exception& Error) {
        // QtConcurrent carries only exceptions derived from QException in their own type; others
        // would arrive without their message.
        throw TSpritesheetDecompressorConcurrentException(Error);
    }
}

} // namespace

void TSpritesheetDecompressorThreadpool::decompress(
    const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pData)
{
    // Being a child of this object, the watcher goes away with it, and no result is delivered
    // afterwards.
    auto* pWatcher = new QFutureWatcher<TSpritesheetPointer>(this);
    connect(pWatcher, &QFutureWatcher<TSpritesheetPointer>::finished, this, [this, pWatcher, SpritesheetID] {
        TSpritesheetPointer pResult;
        // Runs from Qt's event loop: the carried failure ends here.
        try {
            // Raises here what the task threw; pResult then stays empty, which tells listeners
            // that the sheet could not be read.
            pResult = pWatcher->future().resultAt(0);
        } catch (const std::exception& Error) {
            qCCritical(lcSprites).noquote()
                << Error.what() << "Try to delete this file and restart the client to get an uncorrupted version."
                << SpritesheetID;
        } catch (...) {
            qCCritical(lcSprites).noquote()
                << "Unknown error Try to delete this file and restart the client to get an uncorrupted version."
                << SpritesheetID;
        }
        // Deferred, because the watcher is still emitting the signal that runs this lambda.
        pWatcher->deleteLater();
        try {
            Q_EMIT decompressingSpritesheetFinished(SpritesheetID, pResult);
        } catch (const std::exception& Error) {
            // An exception from a directly connected listener must not travel on into Qt's event
            // loop.
            qCCritical(lcSprites) << "Storing sprite sheet" << SpritesheetID << "failed:" << Error.what();
        }
    });
    // Set after the connection, so that a task that finishes at once is not missed. The size limit
    // is read now, in the calling thread.
    pWatcher->setFuture(QtConcurrent::run(decompressTask, pData, maximumImageSize()));
}

} // namespace zarno::sprites
