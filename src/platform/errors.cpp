/*
 * Carries a failure from the place it is raised to the process-wide handler. Raise throws a
 * RuntimeError around an ErrObject; in a guard's catch block CurrentError turns whatever was
 * thrown back into an ErrObject, and ReportError passes that to the handler in the slot. CauseOf
 * and SystemErrorText interpret the system code the object carries.
 */
#include "platform/errors.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

namespace platform {

namespace {
ErrorHandler& handlerSlot() {
    static ErrorHandler handler;
    return handler;
}
} // namespace

QString ErrorText(int number) {
    // A number without a case, such as errInvalidUseOfNull (94), gets the general text of the
    // default branch.
    switch (number) {
    case 3: return QStringLiteral("Return without GoSub");
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 10: return QStringLiteral("This array is fixed or temporarily locked");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 62: return QStringLiteral("Input past end of file");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable not set");
    case 340: return QStringLiteral("Control array element doesn't exist");
    case 360: return QStringLiteral("Object already loaded");
    case 365: return QStringLiteral("Unable to unload within this context");
    case 380: return QStringLiteral("Invalid property value");
    case 481: return QStringLiteral("Invalid picture");
    case 730: return QStringLiteral("Control not found");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

RuntimeError::RuntimeError(int number, QString description, int systemError) {
    m_err.Number = number;
    m_err.SystemError = systemError;
    // Only a null description, the default argument, is replaced by the standard text; an empty
    // but non-null one is kept as given.
    m_err.Description = description.isNull() ? ErrorText(number) : std::move(description);
    // Built now because what() is noexcept and only hands out a pointer into m_what. Raise(6)
    // gives "6: Overflow". The description goes in last, so a "%1" inside it is not taken for a
    // placeholder.
    m_what = QStringLiteral("%1: %2").arg(number).arg(m_err.Description).toStdString();
}

void Raise(int number, QString description, int systemError) { throw RuntimeError(number, std::move(description), systemError); }

void Raise(const ErrObject& err) { throw RuntimeError(err.Number, err.Description, err.SystemError); }

SystemCause CauseOf(const ErrObject& err) {
    // Looks at the system code, not at Number: error 70 raised with ENOSPC is DiskFull, while the
    // same number without a system code is None.
    switch (err.SystemError) {
    case 0: return SystemCause::None;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SystemCause::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return SystemCause::NoWriteRights;
    case ENOENT:
    case ENOTDIR: return SystemCause::FolderMissing;
    default: return SystemCause::Other;
    }
}

QString SystemErrorText(int systemError) { return QString::fromLocal8Bit(std::strerror(systemError)); }

ErrObject CurrentError() {
    // The order of the handlers matters: the first three types derive from std::exception, so its
    // handler placed earlier would take them and lose their own numbers.
    try {
        // Rethrows the exception being handled so that its type can be matched; with none in
        // flight this ends the program through std::terminate.
        throw;
    } catch (const RuntimeError& e) {
        // The only branch that can carry a system code; the others leave SystemError at 0.
        return e.err();
    } catch (const std::bad_alloc&) {
        return {errOutOfMemory, ErrorText(errOutOfMemory)};
    } catch (const std::out_of_range&) {
        return {errSubscript, ErrorText(errSubscript)};
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        return {errInvalidCall, text.isEmpty() ? ErrorText(errInvalidCall) : text};
    } catch (...) {
        return {errInvalidCall, ErrorText(errInvalidCall)};
    }
}

// Replaces the previous handler; an empty one makes ReportError drop errors silently.
void SetErrorHandler(ErrorHandler handler) { handlerSlot() = std::move(handler); }

void ReportError(const ErrObject& err, const QString& location, long line) {
    try {
        // A copy, so that a handler may replace or clear the installed one while it runs.
        const ErrorHandler handler = handlerSlot();
        if (handler) handler(err, location, line);
    } catch (...) {
        // The handler never passes an error back to the procedure that reported.
    }
}

} // namespace platform
