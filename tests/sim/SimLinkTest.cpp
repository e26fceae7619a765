// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument's end of the line: what it takes in at once is read out in
// order, request after request.
#include "sim/SimLink.h"

#include "common/SimConnection.h"
#include "sim/SimRequestHandler.h"

#include <gtest/gtest.h>
#include <thread>

namespace tdl {
namespace {

using namespace std::chrono_literals;

// Requests of commands the instrument does not know otherwise. E1 A B:
// answers B A. E2 TEXT 00: answers the length of TEXT. E3: answers E3, then
// takes no input for a moment, as a restarting instrument.
class EchoHandler final : public sim::SimRequestHandler {
public:
    bool accepts(std::uint8_t command) const override {
        return command >= kPair && command <= kDeaf;
    }
    void handle(std::uint8_t command, sim::SimLink& link) override {
        if (command == kPair) {
            if (const auto pair = link.readExact(2)) {
                link.send(Bytes{(*pair)[1], (*pair)[0]});
            }
        } else if (command == kText) {
            if (const auto text = link.readUntil(0x00, 16)) {
                link.send(Bytes{static_cast<std::uint8_t>(text->size() - 1)});
            }
        } else {
            link.send(Bytes{kDeaf});
            link.ignoreInputFor(kDeafFor);
        }
    }
    static constexpr std::uint8_t kPair = 0xE1;
    static constexpr std::uint8_t kText = 0xE2;
    static constexpr std::uint8_t kDeaf = 0xE3;
    static constexpr std::chrono::milliseconds kDeafFor{200};
};

class SimLinkTest : public ::testing::Test {
protected:
    SimLinkTest() { sim.instrument.emplaceHandler<EchoHandler>(); }

    void write(const Bytes& bytes) { ASSERT_TRUE(sim.device.deviceWriteData(bytes)); }
    std::optional<Bytes> read(std::size_t count) {
        return sim.device.deviceReadDataOfLength(count);
    }

    test::SimConnection sim;
};

TEST_F(SimLinkTest, RequestsThatArriveTogetherAreEachAnswered) {
    struct Case {
        const char* name;
        std::vector<Bytes> writes;
        Bytes answers;
    };
    const Case cases[] = {
        {"one request", {{0xE1, 0xAA, 0xBB}}, {0xBB, 0xAA}},
        {"three requests in one write",
         {{0xE1, 0xAA, 0xBB, 0xE2, 'a', 'b', 'c', 0x00, 0xE1, 0xCC, 0xDD}},
         {0xBB, 0xAA, 0x03, 0xDD, 0xCC}},
        {"a request split across writes",
         {{0xE2, 'a'}, {'b'}, {0x00, 0xE1}, {0xEE}, {0xFF}},
         {0x02, 0xFF, 0xEE}},
    };
    sim.connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Bytes& bytes : c.writes) {
            write(bytes);
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(read(c.answers.size()), c.answers);
    }
}

TEST_F(SimLinkTest, BytesThatCameWhileDeafAreDroppedEvenWhenTakenInWithTheRequest) {
    sim.connect();
    // The request after the E3 comes in the same write, so the instrument
    // takes it in together with the E3; it must drop it all the same.
    write({0xE3, 0xE1, 0xAA, 0xBB});
    ASSERT_EQ(read(1), Bytes{0xE3});
    std::this_thread::sleep_for(EchoHandler::kDeafFor + 200ms);
    write({0xE1, 0xCC, 0xDD});
    EXPECT_EQ(read(2), (Bytes{0xDD, 0xCC}));
}

} // namespace
} // namespace tdl
