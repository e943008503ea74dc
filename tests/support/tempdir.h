#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace talvani {

// A scratch directory that is gone when the test ends.
class TempDir {
public:
    TempDir();
    QString Path(const QString& name) const;
    // Writes bytes to a file in the directory and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

}  // namespace talvani
