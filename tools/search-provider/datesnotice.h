#pragma once

#include "search/searchresult.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace talvani {

// Shows the days of a result: as a desktop notification where a
// notification service answers on the bus, else in a window of its own,
// this program run again with --show ID, so that the service itself opens
// no window and ends as usual. Exactly one of the two shows: a
// notification whose service answers only after the window was opened is
// closed again.
class DatesNotice : public QObject {
    Q_OBJECT

public:
    DatesNotice(QDBusConnection bus, QString program, QObject* parent = nullptr);
    void Show(const QString& id, const ComingDates& dates);
    // Whether a notification service's answer is still awaited, so that
    // the service does not end before it knows which of the two showed.
    bool Pending() const { return pending_ > 0; }

signals:
    // The last awaited answer came, or was given up.
    void Settled();

private:
    void ShowInWindow(const QString& id);
    void Close(uint notification);

    QDBusConnection bus_;
    QString program_;
    int pending_ = 0;
};

}  // namespace talvani
