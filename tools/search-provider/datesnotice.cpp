#include "tools/search-provider/datesnotice.h"

#include "tools/search-provider/appicon.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QVariantMap>

namespace talvani {

namespace {

// A notification service that has not answered by then is taken to be none.
constexpr int NotifyTimeoutMs = 5000;
// The server's own time for the notification.
constexpr int ServerTimeout = -1;

QString Body(const ComingDates& dates) {
    QStringList lines;
    for (const std::string& line : dates.Lines)
        lines << QString::fromStdString(line);
    // The body may be read as markup.
    return lines.join(QLatin1Char('\n')).toHtmlEscaped();
}

}  // namespace

DatesNotice::DatesNotice(QDBusConnection bus, QString program, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), program_(std::move(program)) {}

void DatesNotice::Show(const QString& id, const ComingDates& dates) {
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QStringLiteral("Talvani") << 0U << QString::fromLatin1(AppIconName)
           << QString::fromStdString(dates.Title) << Body(dates) << QStringList() << QVariantMap() << ServerTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify, NotifyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher* call) {
        if (call->isError())
            ShowInWindow(id);
        call->deleteLater();
    });
}

void DatesNotice::ShowInWindow(const QString& id) {
    QProcess::startDetached(program_, {QStringLiteral("--show"), id});
}

}  // namespace talvani
