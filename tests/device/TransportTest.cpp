// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "SimConnection.h"
#include "device/SerialPort.h"
#include "support/Log.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace tdl {
namespace {

const std::string kOpenAdvice = "The device is probably open by the system. Try to disconnect and "
                                "reconnect it again, make sure no one else is using it";

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

TEST(Transport, SilentInstrumentGivesEmptyDataAfterATenthOfASecond) {
    test::SimConnection link;
    link.connect();
    const auto start = Clock::now();
    const std::optional<Bytes> data = link.device.deviceReadDataOfLength(18);
    const auto took = since(start);
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->empty());
    EXPECT_GE(took, milliseconds(90));
    EXPECT_LT(took, milliseconds(400));
}

TEST(Transport, ShortAnswerIsKeptAndFullAnswerReturnsWithoutWaiting) {
    test::SimConnection link;
    link.connect();
    const Bytes ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    link.instrument.post([&](sim::SimLink& line) { line.send(ten); });
    EXPECT_EQ(link.device.deviceReadDataOfLength(18), ten);

    link.instrument.post([&](sim::SimLink& line) { line.send(ten); });
    const auto start = Clock::now();
    EXPECT_EQ(link.device.deviceReadDataOfLength(10), ten);
    // The tenth byte ends the read: no silence is waited for.
    EXPECT_LT(since(start), milliseconds(90));
}

TEST(Transport, ReadAndWriteAreLoggedInFull) {
    test::SimConnection link;
    link.connect();
    const LogCapture log;
    link.instrument.post([](sim::SimLink& line) { line.send(Bytes{0x0d, 0x2a}); });
    ASSERT_TRUE(link.device.deviceReadDataOfLength(2));
    EXPECT_TRUE(link.device.deviceWriteData(Bytes{0x03, 0x05, 0x00, 0x00}));
    EXPECT_TRUE(log.contains("deviceReadDataOfLength 2: 0d 2a"));
    EXPECT_TRUE(log.contains("deviceWriteData: 03 05 00 00"));
}

TEST(Transport, WithoutAPortNothingIsReadOrWritten) {
    test::RecordingDelegate delegate;
    TovrinDevice device(&delegate);
    const LogCapture log;
    EXPECT_FALSE(device.deviceReadDataOfLength(18).has_value());
    EXPECT_FALSE(device.deviceWriteData(Bytes{0x01}));
    EXPECT_TRUE(log.contains("deviceReadDataOfLength 18: "));
}

TEST(Transport, StrayBytesNeverReachTheFirstExchange) {
    test::SimConnection link;
    // Some arrive before the line is configured, some while it drains.
    link.instrument.setStrayBytes(Bytes{0xde, 0xad, 0xbe, 0xef, 0x55, 0x66}, milliseconds(15));
    link.connect(false);
    std::this_thread::sleep_for(milliseconds(40));
    const LogCapture log;
    ASSERT_TRUE(link.device.initializeDevice());
    EXPECT_TRUE(log.containsPrefix("DrainingBuffers: "));
    const std::optional<DeviceInfo> info = link.device.getDeviceInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->at(kDeviceIdKey), 0x1E240u);
    EXPECT_FALSE(log.containsPrefix("Reading device info attempt has failed"));
}

TEST(Transport, LineIsRaw115200EightNoneOneWithoutFlowControl) {
    test::SimConnection link;
    link.connect();
    termios t{};
    ASSERT_EQ(tcgetattr(link.device.deviceFile()->fileDescriptor(), &t), 0);
    EXPECT_EQ(cfgetispeed(&t), B115200);
    EXPECT_EQ(cfgetospeed(&t), B115200);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_TRUE(t.c_cflag & CREAD);
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS | HUPCL));
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP));
    EXPECT_FALSE(t.c_oflag & OPOST);
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 1);
}

// The instrument pulled out in the middle of an answer: the read fails at
// once with the error line (the bytes that came are no answer), later reads
// and writes on the dead port fail without waiting, and the connection ends
// as a removal would once the exchange has returned, not inside it.
TEST(Transport, InstrumentVanishingMidAnswerFailsTheReadAndEndsTheConnectionAfterwards) {
    test::SimConnection link;
    link.instrument.deviceInfo().setFault(sim::DeviceInfoResponder::Fault::VanishMidAnswer, 1);
    link.connect();
    const LogCapture log;
    ASSERT_TRUE(link.device.deviceWriteData(Bytes{0x01}));
    const auto start = Clock::now();
    EXPECT_FALSE(link.device.deviceReadDataOfLength(18).has_value());
    EXPECT_TRUE(log.containsPrefix(
        "deviceReadDataOfLength: exception the instrument hung up, call stack: "));
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(link.device.deviceReadDataOfLength(18).has_value());
        EXPECT_FALSE(link.device.deviceWriteData(Bytes{0x01}));
    }
    EXPECT_FALSE(link.device.getDeviceInfo().has_value());
    EXPECT_LT(since(start), milliseconds(90));
    EXPECT_TRUE(log.contains("Reading device info attempt has failed. Giving up"));

    // Still connected, with its port, until the hang-up is delivered.
    EXPECT_EQ(link.delegate.events, std::vector<std::string>{"connected"});
    EXPECT_NE(link.device.deviceFile(), nullptr);
    EXPECT_TRUE(link.device.hasQueuedNotifications());
    link.device.deliverQueuedNotifications();
    EXPECT_EQ(link.delegate.events, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_FALSE(link.device.deviceIsConnected());
    EXPECT_EQ(link.device.deviceFile(), nullptr);
    EXPECT_TRUE(log.contains("Device terminated"));
    EXPECT_FALSE(link.device.hasQueuedNotifications());
}

TEST(Transport, WriteToAHungUpPortFailsAndIsLogged) {
    test::SimConnection link;
    link.connect();
    link.instrument.vanish();
    for (int i = 0; i < 50 && !link.instrument.vanished(); ++i) {
        std::this_thread::sleep_for(milliseconds(10));
    }
    const LogCapture log;
    EXPECT_FALSE(link.device.deviceWriteData(Bytes{0x01}));
    EXPECT_TRUE(log.containsPrefix("deviceWriteData: exception "));
    EXPECT_TRUE(link.device.endConnectionIfHungUp());
    EXPECT_EQ(link.delegate.events, (std::vector<std::string>{"connected", "disconnected"}));
}

// A pseudo-terminal configured as the instrument's line. VMIN 0 and VTIME 1
// make a silent line and a hung-up one both read as 0 bytes: only the
// hang-up may fail the read.
struct PseudoTerminal {
    PseudoTerminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
            return;
        }
        char name[128];
        if (::ptsname_r(master, name, sizeof name) != 0) {
            return;
        }
        path = name;
        PortOpenError openError;
        port = SerialPort::open(path, openError);
        if (port) {
            port->configureLine();
        }
    }
    ~PseudoTerminal() { closeFarEnd(); }
    void closeFarEnd() {
        if (master >= 0) {
            ::close(master);
            master = -1;
        }
    }
    int master = -1;
    std::string path;
    std::unique_ptr<SerialPort> port;
};

TEST(Transport, SilenceAndHangUpAreToldApartOnAPseudoTerminal) {
    struct Case {
        const char* what;
        Bytes sent;
        bool farEndCloses;
        std::optional<Bytes> expected;
    };
    const Bytes three{0x02, 0x00, 0x01};
    const std::vector<Case> cases{
        {"silent line", {}, false, Bytes{}},
        {"short answer, then silence", three, false, three},
        {"hang-up before a byte", {}, true, std::nullopt},
        {"hang-up after part of the answer", three, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoTerminal line;
        ASSERT_NE(line.port, nullptr);
        ASSERT_EQ(::write(line.master, c.sent.data(), c.sent.size()),
                  static_cast<ssize_t>(c.sent.size()));
        std::this_thread::sleep_for(milliseconds(20));
        if (c.farEndCloses) {
            line.closeFarEnd();
        }
        std::string error;
        const auto start = Clock::now();
        EXPECT_EQ(line.port->read(18, error), c.expected);
        EXPECT_EQ(line.port->hungUp(), c.farEndCloses);
        if (!c.farEndCloses) {
            EXPECT_GE(since(start), milliseconds(90)); // silence is waited for
            continue;
        }
        EXPECT_EQ(error, "the instrument hung up");
        // Later calls fail at once, with the same reason.
        for (int i = 0; i < 3; ++i) {
            error.clear();
            EXPECT_FALSE(line.port->read(18, error).has_value());
            EXPECT_EQ(error, "the instrument hung up");
            EXPECT_FALSE(line.port->write(three, error));
        }
        EXPECT_LT(since(start), milliseconds(90));
    }
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only a terminal is a port: anything else is refused before a byte could
// be written to it, and a file stays as it was.
TEST(PortOpen, RefusesWhatIsNotATerminal) {
    char folder[] = "/tmp/tdl-port-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string notes = std::string(folder) + "/notes.txt";
    const std::string fifo = std::string(folder) + "/fifo";
    std::ofstream(notes) << "my notes\n";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        PortOpenError::Kind kind;
        std::string message;
    };
    const std::vector<Case> cases{
        {notes, PortOpenError::Kind::NotATerminal, notes + " is not a serial port"},
        {fifo, PortOpenError::Kind::NotATerminal, fifo + " is not a serial port"},
        {"/dev/null", PortOpenError::Kind::NotATerminal, "/dev/null is not a serial port"},
        {folder, PortOpenError::Kind::System, "Is a directory"},
        {std::string(folder) + "/missing", PortOpenError::Kind::System,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PortOpenError error;
        EXPECT_EQ(SerialPort::open(c.path, error), nullptr);
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(error.message, c.message);
    }
    EXPECT_EQ(fileText(notes), "my notes\n");

    // The device object tries a non-terminal once and says what it is.
    test::RecordingDelegate delegate;
    TovrinDevice device(&delegate);
    int sleeps = 0;
    device.setSleepFunction([&](milliseconds) { ++sleeps; });
    std::vector<std::string> alert;
    device.setAlertHook(
        [&](std::string_view title, std::string_view button, std::string_view text) {
            alert = {std::string(title), std::string(button), std::string(text)};
        });
    device.tovrinDeviceMatchedAtBsdPath(notes, {});
    // The alert keeps its own advice; the cause is its detailed text.
    EXPECT_EQ(alert, (std::vector<std::string>{"Error opening the device", "Close", kOpenAdvice}));
    EXPECT_EQ(device.lastOpenError(), notes + " is not a serial port");
    EXPECT_EQ(sleeps, 0);
    EXPECT_TRUE(delegate.events.empty());
    EXPECT_EQ(fileText(notes), "my notes\n");
    ::unlink(notes.c_str());
    ::unlink(fifo.c_str());
    ::rmdir(folder);
}

// One program at a time on the instrument: a second open of a port in use
// is refused with the system's "busy" in the log and the in-use sentence in
// the alert, and the port opens again once the first program has let go.
TEST(PortOpen, APortInUseIsRefusedUntilItsHolderLetsGo) {
    PseudoTerminal line;
    ASSERT_NE(line.port, nullptr);
    PortOpenError error;
    EXPECT_EQ(SerialPort::open(line.path, error), nullptr);
    EXPECT_EQ(error.kind, PortOpenError::Kind::InUse);
    EXPECT_EQ(error.reason, "Device or resource busy");
    EXPECT_EQ(error.message, "the instrument at " + line.path + " is in use by another program");

    test::RecordingDelegate delegate;
    TovrinDevice device(&delegate);
    device.setSleepFunction([](milliseconds) {});
    std::vector<std::string> alert;
    device.setAlertHook(
        [&](std::string_view title, std::string_view button, std::string_view text) {
            alert = {std::string(title), std::string(button), std::string(text)};
        });
    const LogCapture log;
    device.tovrinDeviceMatchedAtBsdPath(line.path, {});
    EXPECT_EQ(alert, (std::vector<std::string>{"Error opening the device", "Close", kOpenAdvice}));
    EXPECT_EQ(device.lastOpenError(),
              "the instrument at " + line.path + " is in use by another program");
    EXPECT_TRUE(
        log.contains("Unable to open " + line.path + " (attempt 3 of 3): Device or resource busy"));
    EXPECT_TRUE(delegate.events.empty());

    // Nothing of the refused opens reached the line.
    std::uint8_t byte = 0;
    const int flags = ::fcntl(line.master, F_GETFL);
    ::fcntl(line.master, F_SETFL, flags | O_NONBLOCK);
    EXPECT_EQ(::read(line.master, &byte, 1), -1);

    line.port.reset();
    EXPECT_NE(SerialPort::open(line.path, error), nullptr) << error.reason;
}

// A driver that takes a few bytes at a time (here a full, non-blocking pipe
// that a slow reader empties): every byte goes out, in order.
TEST(Transport, PartialWritesAreContinuedUntilEveryByteIsOut) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    Bytes payload(1 << 20);
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    Bytes received;
    std::thread reader([&] {
        std::uint8_t buffer[1000];
        while (received.size() < payload.size()) {
            const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
            if (got > 0) {
                received.insert(received.end(), buffer, buffer + got);
            } else if (got == 0) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
    });
    SerialPort port(ends[1]);
    std::string error;
    EXPECT_TRUE(port.write(payload, error)) << error;
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(received, payload);
}

TEST(LineConfiguration, WithoutAPortFailsAndSaysSo) {
    test::RecordingDelegate delegate;
    TovrinDevice device(&delegate);
    const LogCapture log;
    EXPECT_FALSE(device.initializeDevice());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"deviceFile is nil"});
}

// A node that is no terminal: every attribute call fails, each is logged,
// and the configuration still reports success.
TEST(LineConfiguration, FailingAttributeCallsAreLoggedAndIgnored) {
    test::RecordingDelegate delegate;
    TovrinDevice device(&delegate);
    const int fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ASSERT_GT(fd, 0);
    device.setDeviceFile(std::make_unique<SerialPort>(fd));
    const LogCapture log;
    EXPECT_TRUE(device.initializeDevice());
    EXPECT_TRUE(log.contains("tcgetattr() error"));
    EXPECT_TRUE(log.contains("tcsetattr() error"));
    EXPECT_TRUE(log.contains("tcflush() error"));
    EXPECT_TRUE(log.contains("DrainingBuffers: "));
}

} // namespace
} // namespace tdl
