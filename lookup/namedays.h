#pragma once

#include "lookup/days.h"
#include "formats/datafiles.h"

#include <QString>
#include <functional>

namespace talvani {


// Receives one entry text for a list.
using ListSink = std::function<void(const QString&)>;

// Reads the name-day file from start to end and hands the text of every
// entry dated today to addSimera and of every entry dated tomorrow to
// addAurio, in file order. Raises EInOutError when the file cannot be
// read and EConvertError at a month or day field that is not a number;
// entries handed out before the error stay handed out.
void ReadNameDays(const QString& fileName, MonthDay simera, MonthDay aurio,
                  const ListSink& addSimera, const ListSink& addAurio);

}  // namespace talvani
