#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace zarno::sound {

// Keeps the data of every sound file for the sounds that play it.
class TSoundManager : public QObject
{
    Q_OBJECT

public:
    explicit TSoundManager(QObject* pParent = nullptr);
    ~TSoundManager() override;

    // Keeps the file's blob, unread, under its name.
    virtual void soundFileArrived(const QString& FileName, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> soundFile(const QString& FileName) const;

public Q_SLOTS:
    void onSoundMetadataChanged();

private:
    QHash<QString, std::shared_ptr<::shared::TReadOnlyMemoryBlob>> m_SoundFiles;
};

} // namespace zarno::sound
