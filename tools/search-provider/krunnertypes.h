#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace talvani {

// KRunner's ranks of a match, as it sorts them.
inline constexpr int KRunnerPossibleMatch = 30;
inline constexpr int KRunnerExactMatch = 100;

// A match as KRunner reads it from a D-Bus runner: (sssida{sv}).
struct KRunnerMatch {
    QString Id;
    QString Text;
    QString IconName;
    int Type = KRunnerPossibleMatch;
    double Relevance = 0;
    QVariantMap Properties;  // "subtext": the line under the text
};

// An action KRunner may offer on a match: (sss).
struct KRunnerAction {
    QString Id;
    QString Text;
    QString IconName;
};

using KRunnerMatches = QList<KRunnerMatch>;
using KRunnerActions = QList<KRunnerAction>;
QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerAction& action);

// Makes the types above, and GNOME's list of result metas, known to Qt's
// D-Bus module; once, before any object is put on the bus.
void RegisterSearchTypes();

}  // namespace talvani

Q_DECLARE_METATYPE(talvani::KRunnerMatch)
Q_DECLARE_METATYPE(talvani::KRunnerAction)
