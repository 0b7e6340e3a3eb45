#pragma once
// Safe writes that fail on request, for as long as the object lives: the platform's failure seam.

#include "platform/safe_file.h"

#include <QString>

#include <cerrno>
#include <functional>
#include <utility>

namespace testsupport {

class FailingWrites {
public:
    using Rule = std::function<bool(platform::SafeFileStep step, const QString& target)>;
    // A step the rule picks fails as the system would with that code (errno): ENOSPC a full disk,
    // EACCES a folder without write rights; EIO, the default, a failing disk.
    explicit FailingWrites(Rule rule, int systemError = EIO) { platform::SetSafeFileFailureForTesting(std::move(rule), systemError); }
    ~FailingWrites() { platform::SetSafeFileFailureForTesting({}, EIO); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // Every album and cover document fails at its rename, as a refused rename would; the backups and
    // other files are written.
    static Rule DocumentRenames() {
        return [](platform::SafeFileStep step, const QString& target) {
            return step == platform::SafeFileStep::Rename &&
                   (target.endsWith(QStringLiteral(".aml")) || target.endsWith(QStringLiteral(".cml")));
        };
    }
    // Every write of a file whose name ends so fails when its temporary file is made.
    static Rule FilesEndingIn(QString end) {
        return [end = std::move(end)](platform::SafeFileStep, const QString& target) { return target.endsWith(end); };
    }
};

} // namespace testsupport
