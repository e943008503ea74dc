#pragma once

#include <QString>

// The text the error report shows for a message: a full stop is added when
// the last character comes after "." in code order.
QString ErrorReportText(const QString& message);
