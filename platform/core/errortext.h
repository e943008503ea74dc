#pragma once

#include <QString>

namespace talvani {

// The text the error report shows for a message: a full stop is added when
// the last character comes after "." in code order.
QString ErrorReportText(const QString& message);

}  // namespace talvani
