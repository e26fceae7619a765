#include "LogCapture.h"
#include "SimConnection.h"
#include "device/SerialPort.h"
#include "support/Log.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace tdl {
namespace {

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

// The instrument pulled out in the middle of an answer: the read ends at once
// with what had arrived (or with none and the error line), and later reads
// on the dead port do not spin.
TEST(Transport, InstrumentVanishingMidAnswerEndsTheReadAtOnce) {
    test::SimConnection link;
    link.instrument.deviceInfo().setFault(sim::DeviceInfoResponder::Fault::VanishMidAnswer, 1);
    link.connect();
    const LogCapture log;
    ASSERT_TRUE(link.device.deviceWriteData(Bytes{0x01}));
    const auto start = Clock::now();
    const std::optional<Bytes> first = link.device.deviceReadDataOfLength(18);
    if (first) {
        EXPECT_LE(first->size(), 9u);
    } else {
        EXPECT_TRUE(log.containsPrefix("deviceReadDataOfLength: exception "));
    }
    for (int i = 0; i < 20; ++i) {
        const std::optional<Bytes> again = link.device.deviceReadDataOfLength(18);
        EXPECT_TRUE(!again || again->empty());
    }
    EXPECT_LT(since(start), milliseconds(2500));
    EXPECT_FALSE(link.device.getDeviceInfo().has_value());
    EXPECT_TRUE(log.contains("Reading device info attempt has failed. Giving up"));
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
}

// A far end that has hung up and reads as end-of-file (a pulled-out USB
// port does that, as does a pipe whose writer is gone): the read returns
// what had arrived at once and does not go round on the empty reads.
TEST(Transport, HungUpPortThatReadsNothingEndsTheReadAtOnce) {
    for (const Bytes& arrived : {Bytes{}, Bytes{0x02, 0x00, 0x01}}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::write(ends[1], arrived.data(), arrived.size()),
                  static_cast<ssize_t>(arrived.size()));
        ::close(ends[1]);
        SerialPort port(ends[0]);
        std::string error;
        for (int i = 0; i < 3; ++i) {
            const auto start = Clock::now();
            const std::optional<Bytes> data = port.read(18, error);
            EXPECT_LT(since(start), milliseconds(90));
            ASSERT_TRUE(data.has_value()) << error;
            EXPECT_EQ(*data, i == 0 ? arrived : Bytes{});
        }
    }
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
