#pragma once
// Run-time errors and the guards that let a procedure report a failing step and go on.
//
// A procedure of the editor traps its errors: each failing step is handed to the installed error
// handler (the application's common handler) with the procedure's location text, and the procedure
// continues with its next step. A failing condition runs the block it guards. These guards are the one
// place where that convention is built; nothing else catches errors to continue.

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// Error numbers of the platform that the editor relies on.
enum ErrorNumber : int {
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscript = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errBadFileName = 52,
    errFileNotFound = 53,
    errFileExists = 58,
    errPermissionDenied = 70,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectNotSet = 91,
    errInvalidUseOfNull = 94,
    errControlArrayElement = 340,
    errAlreadyLoaded = 360,
    errCantUnloadDesignControl = 362,
    errCantUnload = 365,
    errInvalidPropertyValue = 380,
    errInvalidPropertyArrayIndex = 381,
    errPropertyReadOnly = 383,
    errFormShownModal = 400,
    errInvalidPicture = 481,
    errControlNotFound = 730,
    errIndexOutOfBounds = 35600,
    errElementNotFound = 35601,
    errKeyNotUnique = 35602,
    errReadOnlyWithImages = 35611,
};

// The error as a handler sees it: number and description. SystemError is the system's own code
// (errno) when the system refused a file operation: then the user's machine, not the program, is
// the cause (a full disk, a folder without write rights, a link or a device where a file belongs).
struct ErrObject {
    int Number = 0;
    QString Description;
    int SystemError = 0;
    void Clear() { Number = 0; Description.clear(); SystemError = 0; }
    explicit operator bool() const { return Number != 0; }
};

// What the user is told of a refused file operation.
enum class SystemCause { None, DiskFull, NoWriteRights, FolderMissing, Other };
SystemCause CauseOf(const ErrObject& err);
// The system's own words for its code.
QString SystemErrorText(int systemError);

// The standard description of an error number ("Overflow", "Subscript out of range", ...).
QString ErrorText(int number);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number, QString description = {}, int systemError = 0);
    int number() const { return m_err.Number; }
    const QString& description() const { return m_err.Description; }
    const ErrObject& err() const { return m_err; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    ErrObject m_err;
    std::string m_what;
};

[[noreturn]] void Raise(int number, QString description = {}, int systemError = 0);
// Raises the error again as it was, its system code kept.
[[noreturn]] void Raise(const ErrObject& err);

// Turns whatever was thrown into the platform's error (std::bad_alloc is 7, std::out_of_range 9,
// any other std::exception 5 with its text). Call only inside a catch block.
ErrObject CurrentError();

// The process-wide error sink: modGlobal's common handler is installed here at start-up.
using ErrorHandler = std::function<void(const ErrObject& err, const QString& location, long line)>;
void SetErrorHandler(ErrorHandler handler);
// Reports one error to the installed handler; nothing is thrown, whatever the handler does.
void ReportError(const ErrObject& err, const QString& location, long line = 0);

// Runs a step: a failure goes to the handler with this location and the caller goes on.
// Returns false when the step failed.
template <class F>
bool Step(const QString& location, F&& step) {
    try {
        std::forward<F>(step)();
        return true;
    } catch (...) {
        ReportError(CurrentError(), location, 0);
        return false;
    }
}

// Tests a condition: a failure goes to the handler and counts as true, so that the guarded block runs
// (the next step in written order is the first step of the block).
template <class F>
bool Cond(const QString& location, F&& condition) {
    try {
        return static_cast<bool>(std::forward<F>(condition)());
    } catch (...) {
        ReportError(CurrentError(), location, 0);
        return true;
    }
}

// Evaluates a step whose result is needed; on failure reports it and yields the fallback.
template <class T, class F>
T Value(const QString& location, T fallback, F&& expr) {
    try {
        return std::forward<F>(expr)();
    } catch (...) {
        ReportError(CurrentError(), location, 0);
        return fallback;
    }
}

// A step whose failure is skipped silently (the procedures that ignore their errors).
template <class F>
bool Ignore(F&& step) {
    try {
        std::forward<F>(step)();
        return true;
    } catch (...) {
        return false;
    }
}

// Runs a step and hands back its error instead of reporting it (for code that tests Err.Number).
template <class F>
ErrObject Try(F&& step) {
    try {
        std::forward<F>(step)();
        return {};
    } catch (...) {
        return CurrentError();
    }
}

// A procedure's error context: the location text once, then its steps.
//   platform::Guard g("modGlobal:SetAlbumSpecs");
//   g.Step([&] { ... });
//   if (g.Cond([&] { return ...; })) { ... }
class Guard {
public:
    explicit Guard(QString location) : m_location(std::move(location)) {}
    template <class F> bool Step(F&& f) { return platform::Step(m_location, std::forward<F>(f)); }
    template <class F> bool Cond(F&& f) { return platform::Cond(m_location, std::forward<F>(f)); }
    template <class T, class F> T Value(T fallback, F&& f) {
        return platform::Value<T>(m_location, std::move(fallback), std::forward<F>(f));
    }
    const QString& location() const { return m_location; }

private:
    QString m_location;
};

} // namespace platform
