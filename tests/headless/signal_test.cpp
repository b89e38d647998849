// The change signal: every listener hears each emit in the order it connected, and a connection
// that is destroyed, or that outlives its signal, never calls or touches anything again.
#include "ui/toolkit/signal.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace huemill {
namespace {

TEST(SignalTest, EveryListenerHearsEachEmitUntilItsConnectionGoes) {
    Signal<int> signal;
    std::vector<std::string> heard;
    Connection first
        = signal.connect([&](int v) { heard.push_back("first " + std::to_string(v)); });
    std::optional<Connection> second
        = signal.connect([&](int v) { heard.push_back("second " + std::to_string(v)); });
    signal.emit(1);
    second.reset();
    signal.emit(2);
    first.disconnect();
    signal.emit(3);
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
        // Itself, and the one after it, which is then not called for this emit either.
        first.disconnect();
        second.disconnect();
        later = signal.connect([&] { heard.push_back("later"); });
    });
    second = signal.connect([&] { heard.push_back("second"); });
    signal.emit();
    signal.emit();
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
    signal.emit();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace huemill
