#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A throw-away installation: a base directory with the staged "bin" folder beside which the
// client's directories (conf, log, cache, ...) are created, removed when the object goes.
class TTemporaryBaseDirectory
{
public:
    TTemporaryBaseDirectory();

    bool isValid() const;
    QDir baseDirectory() const;
    QString path() const;
    // Absolute path of a path relative to the base directory.
    QString filePath(const QString& RelativePath) const;
    // Writes a file below the base directory, creating missing folders.
    void writeFile(const QString& RelativePath, const QByteArray& Data) const;
    QByteArray readFile(const QString& RelativePath) const;
    bool exists(const QString& RelativePath) const;

private:
    QTemporaryDir m_Directory;
};

} // namespace testsupport
