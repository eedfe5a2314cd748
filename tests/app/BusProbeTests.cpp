// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The look at a D-Bus bus: addresses of every kind, and peers that take the
// connection and never answer, answer in part, or refuse.

#include "BusProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {
namespace {

using namespace std::chrono_literals;

// Checks how ProbeBus and AskAccessibilityBus judge a bus, and that they give up in time. FakeBus
// plays a peer of one of these kinds on a real socket, with a thread serving it unless the peer
// just listens. BusPeers puts both questions to such a peer and times them, BusAddresses tries
// addresses with no peer behind them, and the last test goes through a list of two entries. A test
// must see Ok() before it uses the bus, since the constructor reports a failed setup only there.
enum class Peer {
    Listens, // takes connections into its backlog and never accepts them
    Silent,  // accepts, reads, never writes
    SaysOk,  // accepts the authentication, then says no more
    Rejects, // refuses the authentication
};

// A bus stand-in on a socket of its own in the temp folder, or in the
// abstract namespace.
class FakeBus {
public:
    FakeBus(Peer kind, bool abstract) {
        const char* tmp = std::getenv("TMPDIR");
        folder_ = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/bus-probe-XXXXXX";
        // mkdtemp replaces the X's inside folder_ itself, so path_ can be built only after it.
        ok_ = ::mkdtemp(folder_.data()) != nullptr;
        // The process id keeps the abstract names of test runs side by side apart.
        path_ = abstract ? "orv-bus-probe-" + std::to_string(::getpid()) : folder_ + "/bus";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name starts with a zero byte, which the cleared address already holds;
        // skipping one byte leaves it in place.
        const std::size_t skip = abstract ? 1 : 0;
        std::memcpy(address.sun_path + skip, path_.data(), path_.size());
        // The length must be exact, as every byte it covers belongs to an abstract name, zeros
        // included. For "/tmp/bus-probe-AbCdEf/bus" it is 2 + 0 + 25 = 27.
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + skip + path_.size());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ok_ = ok_ && listener_ >= 0 &&
              ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
              ::listen(listener_, 8) == 0;
        address_ = (abstract ? "unix:abstract=" : "unix:path=") + path_ + ",guid=0123";
        // Without a thread the kernel still completes connections into the backlog, so a Listens
        // peer can be connected to but stays silent.
        if (kind != Peer::Listens)
            serving_ = std::thread([this, kind] { Serve(kind); });
    }
    ~FakeBus() {
        // The thread sees the flag once its poll of at most 20 ms ends. It must be joined before
        // the listener is closed, because it still polls that descriptor.
        stop_ = true;
        if (serving_.joinable())
            serving_.join();
        if (listener_ >= 0)
            ::close(listener_);
        ::unlink((folder_ + "/bus").c_str());
        ::rmdir(folder_.c_str());
    }
    bool Ok() const { return ok_; }
    const std::string& Address() const { return address_; }

private:
    void Serve(Peer kind) {
        std::vector<int> peers;
        // The authentication line may come in pieces, so the bytes gather here until both the
        // command and a line end are in.
        std::string heard;
        while (!stop_) {
            // The short timeout lets the loop also read from connected peers and notice stop_.
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 20) > 0)
                if (const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); fd >= 0)
                    peers.push_back(fd);
            for (const int fd : peers) {
                char chunk[256];
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
                if (n <= 0)
                    continue;
                heard.append(chunk, std::size_t(n));
                if (heard.find("AUTH EXTERNAL ") == std::string::npos ||
                    heard.find("\r\n") == std::string::npos || kind == Peer::Silent)
                    continue;
                // MSG_NOSIGNAL below keeps a client that has already hung up from ending the test
                // program with SIGPIPE.
                const char* answer = kind == Peer::SaysOk ? "OK 0123\r\n" : "REJECTED EXTERNAL\r\n";
                ::send(fd, answer, std::strlen(answer), MSG_NOSIGNAL);
                // Forgetting the answered line keeps later bytes from drawing the same answer
                // again; a SaysOk peer thus falls silent after its OK.
                heard.clear();
            }
        }
        for (const int fd : peers)
            ::close(fd);
    }

    std::string folder_;
    std::string path_;
    std::string address_;
    int listener_ = -1;
    bool ok_ = false;
    std::atomic<bool> stop_ = false;
    std::thread serving_;
};

// A mute peer costs this whole wait for each question, so it is kept short.
constexpr auto Patience = 300ms;

template <class F> std::chrono::milliseconds Took(F&& f) {
    // The steady clock does not jump when the system time is set.
    const auto started = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 started);
}

// The two answers differ for a peer that says no more after its OK: that already satisfies the
// probe, but the question for the accessibility bus is left without a reply.
struct PeerCase {
    const char* Name;
    Peer Kind;
    bool Abstract;
    BusAnswer Probe;
    BusAnswer Session; // of the question for the accessibility bus
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
void PrintTo(const PeerCase& c, std::ostream* os) {
    *os << c.Name;
}

class BusPeers : public testing::TestWithParam<PeerCase> {};

TEST_P(BusPeers, AnswerOrSilenceWithinTheBound) {
    const PeerCase& c = GetParam();
    const FakeBus bus(c.Kind, c.Abstract);
    ASSERT_TRUE(bus.Ok());
    BusAnswer probed{};
    const auto probing = Took([&] { probed = ProbeBus(bus.Address(), Patience); });
    EXPECT_EQ(probed, c.Probe);
    AccessibilityBus asked;
    const auto asking = Took([&] { asked = AskAccessibilityBus(bus.Address(), Patience); });
    EXPECT_EQ(asked.Session, c.Session);
    // None of these peers gets as far as naming an accessibility bus, so service and address stay
    // unset.
    EXPECT_EQ(asked.Service, BusAnswer::Unknown);
    EXPECT_EQ(asked.Address, "");
    for (const auto took : {probing, asking}) {
        // The 700 ms allow for a slow machine: a question may take up to 1000 ms.
        EXPECT_LT(took, Patience + 700ms);
        // A mute peer must be given the full patience, so an early "mute" fails. The condition
        // looks at the probe's answer, so the SaysOk case has no lower bound.
        if (c.Probe == BusAnswer::Mute) {
            EXPECT_GE(took, Patience);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Peers, BusPeers,
    testing::Values(
        PeerCase{"listens_never_accepts", Peer::Listens, false, BusAnswer::Mute, BusAnswer::Mute},
        PeerCase{"accepts_never_answers", Peer::Silent, false, BusAnswer::Mute, BusAnswer::Mute},
        PeerCase{"abstract_socket_never_answers", Peer::Silent, true, BusAnswer::Mute,
                 BusAnswer::Mute},
        PeerCase{"answers_the_authentication_only", Peer::SaysOk, false, BusAnswer::Answered,
                 BusAnswer::Mute},
        PeerCase{"refuses_us", Peer::Rejects, false, BusAnswer::Answered, BusAnswer::Answered}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.Name); });

struct AddressCase {
    const char* Name;
    const char* Address;
    BusAnswer Probe;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.Name;
}

class BusAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(BusAddresses, AreDialledOrLeftToTheToolkit) {
    const AddressCase& c = GetParam();
    BusAnswer probed{};
    // The limit lies well under the 300 ms of Patience, so an address that waits its time out
    // fails.
    EXPECT_LT(Took([&] { probed = ProbeBus(c.Address, Patience); }), 100ms);
    EXPECT_EQ(probed, c.Probe);
}

// An unreachable first entry does not settle a list: with tcp after it, the answer is Unknown.
INSTANTIATE_TEST_SUITE_P(
    Addresses, BusAddresses,
    testing::Values(AddressCase{"nobody_listens", "unix:path=/nonexistent/bus",
                                BusAnswer::Unreachable},
                    AddressCase{"disabled", "disabled:", BusAnswer::Unreachable},
                    AddressCase{"empty", "", BusAnswer::Unreachable},
                    AddressCase{"no_path", "unix:guid=0123", BusAnswer::Unreachable},
                    AddressCase{"bad_escape", "unix:path=/tmp/%zz", BusAnswer::Unreachable},
                    AddressCase{"tcp", "tcp:host=localhost,port=1", BusAnswer::Unknown},
                    AddressCase{"autolaunch", "autolaunch:", BusAnswer::Unknown},
                    AddressCase{"tcp_after_nobody", "unix:path=/nonexistent/bus;tcp:host=h,port=1",
                                BusAnswer::Unknown}),
    [](const testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.Name); });

// The first entry of a list that answers is the bus; %-escapes name its bytes.
TEST(BusAddressList, TriesEachEntryInTurn) {
    const FakeBus bus(Peer::Rejects, false);
    ASSERT_TRUE(bus.Ok());
    // Cuts off ",guid=0123", leaving the transport and the path.
    std::string escaped = bus.Address().substr(0, bus.Address().find(','));
    const std::size_t slash = escaped.rfind('/');
    // The last slash is escaped, as in "unix:path=/tmp/bus-probe-AbCdEf%2fbus". Answered can come
    // only if the dead first entry is passed over and the escape is undone.
    escaped.replace(slash, 1, "%2f");
    EXPECT_EQ(ProbeBus("unix:path=/nonexistent/bus;" + escaped, Patience), BusAnswer::Answered);
}

} // namespace
} // namespace orv
