#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace talvani {

// Base of every error the program reports: a message for the error report.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A file could not be opened or read; ErrorCode follows the classic
// DOS/Windows numbering where the meaning is the same.
class EInOutError : public Exception {
public:
    EInOutError(int errorCode, QString message);
    // Maps an errno value onto the code and text the program reports.
    static EInOutError FromErrno(int err);
    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

// A text did not convert to a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError NotAnInteger(const QString& text);
};

// The system ran out of something the program needs (a timer, say).
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

}  // namespace talvani
