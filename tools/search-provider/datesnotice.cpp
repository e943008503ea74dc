#include "tools/search-provider/datesnotice.h"

#include "tools/search-provider/appicon.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>

namespace talvani {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

// A notification service that has not answered by then is taken to be
// none, and the window opens.
constexpr int NotifyTimeoutMs = 5000;
// How long a late answer is still awaited, to close a notification shown
// after the window: D-Bus's own wait for a reply.
constexpr int LateAnswerMs = 25000;
// The server's own time for the notification.
constexpr int ServerTimeout = -1;

// The whole name first, which the short summary leaves out.
QString Body(const ComingDates& dates) {
    QStringList lines;
    if (!dates.Heading.empty())
        lines << QString::fromStdString(dates.Heading);
    for (const std::string& line : dates.Lines)
        lines << QString::fromStdString(line);
    // The body may be read as markup.
    return lines.join(QLatin1Char('\n')).toHtmlEscaped();
}

}  // namespace

DatesNotice::DatesNotice(QDBusConnection bus, QString program, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), program_(std::move(program)) {}

void DatesNotice::Show(const QString& id, const ComingDates& dates) {
    QDBusMessage notify = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    notify << QStringLiteral("Talvani") << 0U << QString::fromLatin1(AppIconName)
           << QString::fromStdString(dates.Title) << Body(dates) << QStringList() << QVariantMap() << ServerTimeout;
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(notify, LateAnswerMs), this);
    auto* wait = new QTimer(call);
    wait->setSingleShot(true);
    connect(wait, &QTimer::timeout, this, [this, id] { ShowInWindow(id); });
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, id, wait](QDBusPendingCallWatcher* answered) {
        const bool windowShown = !wait->isActive();
        wait->stop();
        const QDBusPendingReply<uint> reply = *answered;
        if (windowShown && !reply.isError())
            Close(reply.value());
        else if (!windowShown && reply.isError())
            ShowInWindow(id);
        answered->deleteLater();
        if (--pending_ == 0)
            emit Settled();
    });
    ++pending_;
    wait->start(NotifyTimeoutMs);
}

void DatesNotice::ShowInWindow(const QString& id) {
    QProcess::startDetached(program_, {QStringLiteral("--show"), id});
}

void DatesNotice::Close(uint notification) {
    QDBusMessage close = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("CloseNotification"));
    close << notification;
    bus_.send(close);
}

}  // namespace talvani
