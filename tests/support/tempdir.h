#pragma once

#include "scratchfolder.h"

#include <QByteArray>
#include <QString>

namespace talvani {

// A scratch folder for the tests that name files as QString.
class TempDir {
public:
    QString Path(const QString& name) const;
    // Writes bytes to a file in the directory and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;

private:
    ScratchFolder folder_;
};

}  // namespace talvani
