#pragma once
// Named pipes for tests, and a watch that frees a reader blocked on one. A read of a pipe that no
// program writes waits for ever: the watch makes a test that reads one fail instead of hanging the run.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// A pipe at the path, whose name is given as bytes; false when it cannot be made.
inline bool MakePipe(const QByteArray& path) { return ::mkfifo(path.constData(), 0600) == 0; }
inline bool MakePipe(const QString& path) { return MakePipe(path.toUtf8()); }

// Once its deadline has passed, the watch opens the pipe to write and closes it again, as long as it
// lives: whoever waits on opening the pipe to read is let through and reads its end. Blocked() tells
// whether anyone was still waiting after the deadline.
class PipeWatch {
public:
    explicit PipeWatch(QByteArray path, std::chrono::milliseconds deadline = std::chrono::seconds(5))
        : m_path(std::move(path)), m_thread([this, deadline] { run(deadline); }) {}
    explicit PipeWatch(const QString& path, std::chrono::milliseconds deadline = std::chrono::seconds(5))
        : PipeWatch(path.toUtf8(), deadline) {}
    ~PipeWatch() {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool Blocked() const {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_freed > 0;
    }

private:
    void run(std::chrono::milliseconds deadline) {
        std::unique_lock<std::mutex> hold(m_lock);
        if (m_wake.wait_for(hold, deadline, [this] { return m_stop; })) return;
        while (!m_stop) {
            // Opening to write without waiting succeeds only while a reader has the pipe open.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                ++m_freed;
            }
            m_wake.wait_for(hold, std::chrono::milliseconds(20), [this] { return m_stop; });
        }
    }

    const QByteArray m_path;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    int m_freed = 0;
    std::thread m_thread;
};

} // namespace testsupport
