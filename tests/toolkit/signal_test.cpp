// The change signal: every listener hears each notification in the order it connected, and a
// connection that is destroyed, or that outlives its signal, never calls or touches anything again.
#include "toolkit/signal.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace huemill {
namespace {

TEST(SignalTest, EveryListenerHearsEachNotificationUntilItsConnectionGoes) {
    Signal<int> signal;
    std::vector<std::string> heard;
    Connection first
        = signal.connect([&](int v) { heard.push_back("first " + std::to_string(v)); });
    std::optional<Connection> second
        = signal.connect([&](int v) { heard.push_back("second " + std::to_string(v)); });
    signal.notify(1);
    second.reset();
    signal.notify(2);
    first.disconnect();
    signal.notify(3);
    EXPECT_EQ(heard, (std::vector<std::string> { "first 1", "second 1", "first 2" }));
    EXPECT_FALSE(signal.connected());
}

TEST(SignalTest, ListenersMayDisconnectAndConnectWhileTheyRun) {
    Signal<> signal;
    std::vector<std::string> heard;
    Connection later;
    Connection second;
    Connection first = signal.connect([&] {
        heard.push_back("first");
        // Itself, and the one after it, which is then not called for this notification either.
        first.disconnect();
        second.disconnect();
        later = signal.connect([&] { heard.push_back("later"); });
    });
    second = signal.connect([&] { heard.push_back("second"); });
    signal.notify();
    signal.notify();
    EXPECT_EQ(heard, (std::vector<std::string> { "first", "later" }));
}

TEST(SignalTest, AConnectionMayOutliveItsSignal) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.connect([] {});
    }
    connection.disconnect();
    // A moved-from connection has nothing to disconnect either.
    Signal<> signal;
    int calls = 0;
    Connection moved = signal.connect([&] { ++calls; });
    Connection kept = std::move(moved);
    moved.disconnect();
    signal.notify();
    EXPECT_EQ(calls, 1);
}

// A listener that throws ends that notification; the signal still takes new listeners at once.
TEST(SignalTest, AThrowingListenerLeavesTheSignalWorking) {
    Signal<> signal;
    int calls = 0;
    Connection throwing = signal.connect([] { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(signal.notify(), std::runtime_error);
    throwing.disconnect();
    Connection counting = signal.connect([&] { ++calls; });
    signal.notify();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace huemill
