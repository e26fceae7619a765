// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way tests run a program: no shell involved, its output collected
// through pipes (standard error on a pseudo-terminal when asked), a deadline,
// and the child ended and reaped whatever happens.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace tdl::test {

// The first executable called `name` on PATH.
inline std::optional<std::filesystem::path> findProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty()) {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// A descriptor closed at the end of its scope.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd() { reset(); }
    OwnedFd(OwnedFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OwnedFd& operator=(OwnedFd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// How a child process is started.
struct ProcessOptions {
    std::filesystem::path workingDirectory; // empty: the test's own
    // "NAME=value" sets a variable, "NAME" removes it.
    std::vector<std::string> environment;
    std::string input;            // standard input (empty: /dev/null)
    bool errorOnTerminal = false; // standard error a pseudo-terminal
    bool discardOutput = false;   // standard output and error to /dev/null
};

class ChildProcess {
public:
    using Options = ProcessOptions;

    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const Options& options = {})
        : input_(options.input) {
        start(program, arguments, options);
    }
    ~ChildProcess() { terminate(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0 || exited_; }
    pid_t pid() const { return pid_; }

    // Collects output until the program exits; false when `timeout` passes
    // first (the program is then killed). `idle` runs between reads, for a
    // test that must serve the program from its own event loop.
    bool wait(std::chrono::milliseconds timeout, const std::function<void()>& idle = {}) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (pid_ > 0) {
            pump(idle ? 10 : 50);
            if (idle) {
                idle();
            }
            reapIfExited(false);
            if (pid_ > 0 && std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                reapIfExited(true);
                drain();
                return false;
            }
        }
        drain();
        return true;
    }

    // Collects output until `done` holds or `timeout` passes; false then.
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            pump(20);
        }
        return true;
    }

    // The next line of standard output without its LF; none at end of file
    // or when `timeout` passes.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const std::size_t lf = out_.find('\n', lineStart_);
            if (lf != std::string::npos) {
                std::string line = out_.substr(lineStart_, lf - lineStart_);
                lineStart_ = lf + 1;
                return line;
            }
            if (outFd_.get() < 0 || std::chrono::steady_clock::now() > deadline) {
                return std::nullopt;
            }
            pump(20);
        }
    }

    // Output collected so far (all of it after wait()).
    std::string& out() { return out_; }
    std::string& err() { return err_; }
    // The exit status, or -1 when it did not exit normally.
    int exitCode() const { return exitCode_; }

    // SIGTERM, then SIGKILL after three seconds.
    void terminate() {
        if (pid_ <= 0) {
            return;
        }
        ::kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            pump(10);
            reapIfExited(false);
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            reapIfExited(true);
        }
    }

private:
    void start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const Options& options) {
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables = environmentWith(options.environment);
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);

        int inPipe[2] = {-1, -1};
        int outPipe[2] = {-1, -1};
        int errPipe[2] = {-1, -1};
        OwnedFd childIn, childOut, childErr;
        if (!options.input.empty()) {
            if (::pipe2(inPipe, O_CLOEXEC) != 0) {
                return;
            }
            childIn = OwnedFd(inPipe[0]);
            inFd_ = OwnedFd(inPipe[1]);
            ::fcntl(inFd_.get(), F_SETFL, O_NONBLOCK);
        }
        if (!options.discardOutput) {
            if (::pipe2(outPipe, O_CLOEXEC) != 0) {
                return;
            }
            outFd_ = OwnedFd(outPipe[0]);
            childOut = OwnedFd(outPipe[1]);
            if (options.errorOnTerminal) {
                if (!openTerminal(childErr)) {
                    return;
                }
            } else {
                if (::pipe2(errPipe, O_CLOEXEC) != 0) {
                    return;
                }
                errFd_ = OwnedFd(errPipe[0]);
                childErr = OwnedFd(errPipe[1]);
            }
        }

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (childIn.get() >= 0) {
            posix_spawn_file_actions_adddup2(&actions, childIn.get(), STDIN_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        }
        if (options.discardOutput) {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        } else {
            posix_spawn_file_actions_adddup2(&actions, childOut.get(), STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, childErr.get(), STDERR_FILENO);
        }
        if (!options.workingDirectory.empty()) {
            posix_spawn_file_actions_addchdir_np(&actions, options.workingDirectory.c_str());
        }
        pid_t pid = 0;
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error == 0) {
            pid_ = pid;
        }
    }

    // Standard error on a pseudo-terminal in raw mode, so that the bytes
    // read are the bytes the program wrote.
    bool openTerminal(OwnedFd& slave) {
        OwnedFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        if (master.get() < 0 || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
            return false;
        }
        const char* name = ::ptsname(master.get());
        if (!name) {
            return false;
        }
        slave = OwnedFd(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
        if (slave.get() < 0) {
            return false;
        }
        termios mode{};
        if (::tcgetattr(slave.get(), &mode) == 0) {
            ::cfmakeraw(&mode);
            ::tcsetattr(slave.get(), TCSANOW, &mode);
        }
        errFd_ = std::move(master);
        return true;
    }

    static std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
        std::vector<std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            variables.emplace_back(*entry);
        }
        for (const std::string& change : changes) {
            const std::string name = change.substr(0, change.find('='));
            std::erase_if(variables, [&](const std::string& v) {
                return v.compare(0, name.size() + 1, name + "=") == 0;
            });
            if (change.find('=') != std::string::npos) {
                variables.push_back(change);
            }
        }
        return variables;
    }

    // One poll over the open pipes: writes pending input, reads output.
    void pump(int timeoutMs) {
        pollfd fds[3];
        nfds_t count = 0;
        const auto add = [&](const OwnedFd& fd, short events) {
            if (fd.get() >= 0) {
                fds[count++] = {fd.get(), events, 0};
            }
        };
        add(outFd_, POLLIN);
        add(errFd_, POLLIN);
        add(inFd_, POLLOUT);
        if (count == 0) {
            ::usleep(static_cast<useconds_t>(timeoutMs) * 1000);
            return;
        }
        if (::poll(fds, count, timeoutMs) <= 0) {
            return;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0) {
                continue;
            }
            if (fds[i].fd == inFd_.get()) {
                writeInput();
            } else {
                readFrom(fds[i].fd == outFd_.get() ? outFd_ : errFd_,
                         fds[i].fd == outFd_.get() ? out_ : err_);
            }
        }
    }

    void writeInput() {
        const std::size_t left = input_.size() - inputWritten_;
        const ssize_t n = ::write(inFd_.get(), input_.data() + inputWritten_, left);
        if (n > 0) {
            inputWritten_ += static_cast<std::size_t>(n);
        }
        if ((n < 0 && errno != EAGAIN && errno != EINTR) || inputWritten_ == input_.size()) {
            inFd_.reset();
        }
    }

    // End of file, or EIO from a terminal whose last writer has gone,
    // closes the descriptor.
    static void readFrom(OwnedFd& fd, std::string& into) {
        char buffer[65536];
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            fd.reset();
        }
    }

    // What is left in the pipes once the program has ended.
    void drain() {
        inFd_.reset();
        for (OwnedFd* fd : {&outFd_, &errFd_}) {
            if (fd->get() >= 0) {
                ::fcntl(fd->get(), F_SETFL, O_NONBLOCK);
            }
            while (fd->get() >= 0) {
                char buffer[65536];
                const ssize_t n = ::read(fd->get(), buffer, sizeof buffer);
                if (n <= 0) {
                    fd->reset();
                    break;
                }
                (fd == &outFd_ ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
            }
        }
    }

    void reapIfExited(bool block) {
        int status = 0;
        pid_t done = 0;
        do {
            done = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        if (done == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = -1;
            exited_ = true;
        }
    }

    pid_t pid_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
    OwnedFd inFd_, outFd_, errFd_;
    std::string input_;
    std::size_t inputWritten_ = 0;
    std::string out_, err_;
    std::size_t lineStart_ = 0;
};

struct ProgramResult {
    int exitCode = -1; // -1: not started, killed at the deadline or ended by a signal
    std::string out;
    std::string err;
};

// Runs a program to its end (at most `timeout`) and returns its status and
// output.
inline ProgramResult runProgram(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const ProcessOptions& options = {},
                                std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    ChildProcess child(program, arguments, options);
    if (!child.started() || !child.wait(timeout)) {
        return {-1, child.out(), child.err()};
    }
    return {child.exitCode(), std::move(child.out()), std::move(child.err())};
}

// A fresh directory under the test's temporary folder, removed with its
// contents at the end of the scope.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tdl-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    bool valid() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tdl::test
