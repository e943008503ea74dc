#include "tools/search-provider/krunnertypes.h"

#include <QDBusMetaType>

namespace talvani {

QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerMatch& match) {
    argument.beginStructure();
    argument << match.Id << match.Text << match.IconName << match.Type << match.Relevance << match.Properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerMatch& match) {
    argument.beginStructure();
    argument >> match.Id >> match.Text >> match.IconName >> match.Type >> match.Relevance >> match.Properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const KRunnerAction& action) {
    argument.beginStructure();
    argument << action.Id << action.Text << action.IconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KRunnerAction& action) {
    argument.beginStructure();
    argument >> action.Id >> action.Text >> action.IconName;
    argument.endStructure();
    return argument;
}

void RegisterSearchTypes() {
    qDBusRegisterMetaType<KRunnerMatch>();
    qDBusRegisterMetaType<KRunnerMatches>();
    qDBusRegisterMetaType<KRunnerAction>();
    qDBusRegisterMetaType<KRunnerActions>();
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

}  // namespace talvani
