#pragma once

#include <QString>
#include <QStringList>

inline constexpr char Usage[] =
    "Usage: talvani-check [FILE]  (checks a name-day file as Talvani reads it; FILE defaults to menoli.dat)\n"
    "       talvani-check --movable FILE  (checks a movable table as talvani-movable reads it)";

// What the arguments ask for.
struct CommandLine {
    bool Help = false;
    bool Movable = false;  // FILE is a movable table
    QString FileName;
    QString Error;  // what is wrong with the arguments; empty when nothing
};

// Reads the arguments that follow the program name.
CommandLine ParseCommandLine(const QStringList& arguments);
