#include "contacts/contactcache.h"
#include "base/commandline.h"
#include "base/exitstatus.h"
#include "base/installation.h"
#include "names/namedata.h"
#include "base/userfolders.h"
#include "base/printable.h"
#include "platform/core/translations.h"
#include "platform/ui/displayplatform.h"
#include "search/contactsrefresh.h"
#include "tools/search-provider/datesnotice.h"
#include "tools/search-provider/dateswindow.h"
#include "tools/search-provider/gnomesearchadaptor.h"
#include "tools/search-provider/krunneradaptor.h"
#include "tools/search-provider/krunnertypes.h"
#include "tools/search-provider/providercommand.h"
#include "tools/search-provider/searchprovider.h"
#include "search/searchsource.h"
#include "base/today.h"
#include "base/translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>

#include <optional>
#include <string>

using namespace talvani;

namespace {

const QString BusName = QStringLiteral(SEARCH_BUS_NAME);
const QString ObjectPath = QStringLiteral(SEARCH_OBJECT_PATH);

// Qt sees only the program's own name: the command line is the program's.
int QtArgumentCount = 1;

int ShowWindow(char** argv, SearchSource& source, const std::string& id) {
    const std::optional<ComingDates> dates = source.Current().DatesOf(id);
    if (!dates) {
        Say(Formatted(Tr("no name day found for '%s'"), PrintableText(id)));
        return ExitInPart;
    }
    if (const std::string unreachable = UnreachableDisplay(); !unreachable.empty()) {
        Say(unreachable);
        return ExitInPart;
    }
    QApplication app(QtArgumentCount, argv);
    InstallTranslations(app);
    DatesWindow window(*dates);
    window.exec();
    return ExitDone;
}

// What went wrong on the bus in words; never empty, though the error's
// message may be.
std::string ReasonOf(const QDBusError& error) {
    if (!error.message().isEmpty())
        return PrintableText(error.message().toStdString());
    if (error.isValid())
        return PrintableText(QDBusError::errorString(error.type()).toStdString());
    return Tr("the bus gave no reason");
}

// Takes the name; where it cannot, says why.
std::optional<std::string> TakeName(QDBusConnection& bus) {
    QDBusConnectionInterface* interface = bus.interface();
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = interface->registerService(
        BusName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return ReasonOf(reply.error());
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return std::nullopt;
    if (const QDBusReply<uint> owner = interface->servicePid(BusName); owner.isValid())
        return Formatted(Tr("process %s owns it"), std::to_string(owner.value()));
    return Tr("another program owns it");
}

// Ends without dropping a call: the name goes first, so that a call from
// then on starts a new instance; the calls the bus sent before that are
// answered and a notification's answer awaited; then a round trip to the
// bus sees the last answers out before the connection closes.
void EndWhenIdle(QDBusConnection& bus, DatesNotice& notice) {
    bus.interface()->unregisterService(BusName);
    // Queued behind the calls that came before the name went.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&bus, &notice] {
            const auto end = [&bus] {
                bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                        QStringLiteral("/org/freedesktop/DBus"),
                                                        QStringLiteral("org.freedesktop.DBus.Peer"),
                                                        QStringLiteral("Ping")),
                         QDBus::Block);
                QCoreApplication::quit();
            };
            if (notice.Pending())
                QObject::connect(&notice, &DatesNotice::Settled, QCoreApplication::instance(), end,
                                 Qt::SingleShotConnection);
            else
                end();
        },
        Qt::QueuedConnection);
}

int Serve(char** argv, SearchSource& source, int idleSeconds) {
    QCoreApplication app(QtArgumentCount, argv);
    RegisterSearchTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Say(Formatted(Tr("cannot reach the session bus: %s"), ReasonOf(bus.lastError())));
        return ExitInPart;
    }
    DatesNotice notice(bus, QCoreApplication::applicationFilePath());
    SearchProvider provider(source, notice, std::chrono::seconds(idleSeconds));
    new GnomeSearchAdaptor(&provider);
    new KRunnerAdaptor(&provider);
    QObject::connect(
        &provider, &SearchProvider::Idle, &app, [&bus, &notice] { EndWhenIdle(bus, notice); },
        Qt::SingleShotConnection);
    // Refused only where this connection already holds the path.
    if (!bus.registerObject(ObjectPath, &provider, QDBusConnection::ExportAdaptors)) {
        Say(Formatted(Tr("cannot offer the search at %s on the session bus"), ObjectPath.toStdString()));
        return ExitInPart;
    }
    if (const std::optional<std::string> why = TakeName(bus)) {
        Say(Formatted(Tr("cannot take the name %s on the session bus: %s"), BusName.toStdString(), *why));
        return ExitInPart;
    }
    return app.exec() == 0 ? ExitDone : ExitInPart;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-search-provider", [&] {
        const ProviderCommand command = ParseProviderCommand(std::vector<std::string>(argv + 1, argv + argc));
        if (const std::optional<int> status = AnswerCommonCommand(command, ProviderUsage))
            return *status;
        if (!command.Show)
            RefreshContactCache(RunningInstallation(argv[0]).Contacts, ContactCachePath(), SayLine);
        SearchSource source({UserDataFolder(), InstalledDataFolder(argv[0])}, ContactCachePath(), SayLine, LocalToday);
        return command.Show ? ShowWindow(argv, source, *command.Show) : Serve(argv, source, command.IdleSeconds);
    });
}
