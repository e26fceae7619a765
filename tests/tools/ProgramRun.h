/*
 * Starts built executables from TDL_BIN_DIR for tests: runProgram waits for one to end and returns
 * its exit code and both streams, while SimProcess keeps tdl-sim running between its constructor
 * and destructor. The waits block without running the caller's event loop, so a server living in
 * the calling thread cannot answer meanwhile.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace tdl::test {

// The built programs, run as a user would run them.
inline QString programPath(const char* name) {
    return QString(TDL_BIN_DIR) + "/" + name;
}

struct ProgramResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ProgramResult runProgram(const char* name, const QStringList& arguments,
                                int timeoutMs = 30000) {
    QProcess process;
    process.start(programPath(name), arguments);
    ProgramResult result;
    // On a timeout the child is killed and waited for, the test is marked failed, and the caller
    // gets -1 with empty streams.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << name << " did not finish";
        return result;
    }
    // exitCode() means nothing after a crash, so a crash also reads as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// tdl-sim in the background for the life of the object; port() is the
// path it printed.
class SimProcess {
public:
    explicit SimProcess(const QStringList& arguments = {}) {
        process_.start(programPath("tdl-sim"), arguments);
        // port_ stays empty if the start or the first output takes over five seconds.
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000)) {
            port_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
        }
    }
    ~SimProcess() {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    const QString& port() const { return port_; }

private:
    QProcess process_;
    QString port_;
};

} // namespace tdl::test
