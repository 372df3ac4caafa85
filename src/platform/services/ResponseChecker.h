#pragma once
// Measures how quickly each service thread answers: a check posts a job to
// every watched thread and reports, per key, the milliseconds until the
// answer is back on the checker's thread.

#include "platform/utils/Export.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace TC {

class CASEMENT_PLATFORM_EXPORT CResponseChecker : public QObject
{
    Q_OBJECT
public:
    // Posts `job` to the watched thread; the thread runs it as one of its own jobs.
    using Poster = std::function<void(std::function<void()> job)>;

    CResponseChecker();
    std::vector<std::string> getAllKeys() const;
    // Starts one round trip per key; each answer raises sigNotify once.
    void check();
    void watch(const std::string& key, Poster poster);

Q_SIGNALS:
    void sigNotify(const std::string& key, int ms);

private:
    void answered(const std::string& key, qint64 startedNs);

    QElapsedTimer m_clock;
    std::vector<std::pair<std::string, Poster>> m_posters;
};

} // namespace TC

Q_DECLARE_METATYPE(std::string)
