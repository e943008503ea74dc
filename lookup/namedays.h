#pragma once

#include "days.h"

#include <QString>
#include <functional>

// The name-day file, looked up in the working directory.
inline constexpr char NameDayFileName[] = "menoli.dat";
// Of each entry's text at most this many characters are shown.
inline constexpr int MaxEntryChars = 255;
// Where a line keeps its fields: byte positions, counted from 1.
inline constexpr size_t MonthPos = 1;
inline constexpr size_t DayPos = 3;
inline constexpr size_t FieldBytes = 2;
inline constexpr size_t TextPos = 5;

// Receives one entry text for a list.
using ListSink = std::function<void(const QString&)>;

// Reads the name-day file from start to end and hands the text of every
// entry dated today to addSimera and of every entry dated tomorrow to
// addAurio, in file order. Raises EInOutError when the file cannot be
// read and EConvertError at a month or day field that is not a number;
// entries handed out before the error stay handed out.
void ReadNameDays(const QString& fileName, MonthDay simera, MonthDay aurio,
                  const ListSink& addSimera, const ListSink& addAurio);
