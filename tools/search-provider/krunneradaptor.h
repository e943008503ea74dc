#pragma once

#include "tools/search-provider/krunnertypes.h"

#include <QDBusAbstractAdaptor>
#include <QString>

namespace talvani {

class SearchProvider;

// KDE's KRunner (org.kde.krunner1) over the provider.
class KRunnerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    explicit KRunnerAdaptor(SearchProvider* provider);

public slots:
    // None: running a match shows its days.
    KRunnerActions Actions();
    KRunnerMatches Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    SearchProvider* provider_;
};

}  // namespace talvani
