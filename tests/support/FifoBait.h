#pragma once
// A FIFO that no one writes to: whatever opens it to read waits for a writer. The bait
// turns writer itself once `limitMs` have passed, so a test that wrongly reads it fails
// late instead of hanging the run.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace casement::test {

class FifoBait
{
public:
    explicit FifoBait(const QString& path, int limitMs = 3000) : m_path(path)
    {
        m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        m_releaser = std::thread([this, limitMs] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
            while (!m_stop && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // A reader waiting in open() is let through and then reads the end of the file.
            while (!m_stop) {
                const int fd =
                    ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~FifoBait()
    {
        m_stop = true;
        m_releaser.join();
    }
    FifoBait(const FifoBait&) = delete;
    FifoBait& operator=(const FifoBait&) = delete;
    bool made() const { return m_made; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::thread m_releaser;
};

} // namespace casement::test
