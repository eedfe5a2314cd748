// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The look at the Wayland display gives up on a socket that never answers.

#include "WaylandProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {
namespace {

using namespace std::chrono_literals;

// Times the Wayland probe against local sockets that stay silent in four ways. MutePeer sets up
// one such socket in a temporary folder of its own, the test points WAYLAND_DISPLAY at it and
// probes with a limit of 400 ms. Ok has to be asked before the probe, and the peer has to outlive
// it, since its destructor closes the sockets and removes the file.
enum class Peer {
    Listens,       // takes connections into its backlog, never accepts them
    Accepts,       // accepts them and never says a word
    BacklogFull,   // its backlog holds no more
    NobodyListens, // a socket file whose listener has gone
};

struct ProbeCase {
    const char* Name;
    Peer Kind;
    bool Mute;
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << c.Name;
}

class MutePeer {
public:
    explicit MutePeer(Peer kind) {
        const char* tmp = std::getenv("TMPDIR");
        std::string folder = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/wl-probe-XXXXXX";
        const char* made = ::mkdtemp(folder.data());
        folder_ = made ? made : "";
        path_ = folder_ + "/wayland-9";
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = Address();
        // The checks run in order and stop at the first failure, so nothing is bound unless the
        // folder was made.
        ok_ = made && listener_ >= 0 &&
              ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
              ::listen(listener_, kind == Peer::BacklogFull ? 0 : 8) == 0;
        if (kind == Peer::Accepts)
            acceptor_ = std::thread([this] {
                while (!stop_) {
                    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                    // Held open, so the client meets silence and not a hang-up.
                    if (fd >= 0)
                        held_.push_back(fd);
                }
            });
        if (kind == Peer::BacklogFull)
            for (int i = 0; i < 4; ++i) {
                // Non-blocking, because a blocking connect to a full backlog would wait here
                // instead of failing with EAGAIN.
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                    0) {
                    // Only EAGAIN proves the backlog full; after another error Ok reports false.
                    // errno is read before close can change it.
                    full_ = errno == EAGAIN;
                    ::close(fd);
                    break;
                }
                held_.push_back(fd);
            }
        if (kind == Peer::NobodyListens) {
            ::close(listener_);
            // Keeps the destructor from closing the same descriptor again. The socket file stays,
            // so a connect is refused at once.
            listener_ = -1;
        }
    }
    ~MutePeer() {
        // Set before the wake-up connection below: the thread sits in accept4 and looks at the
        // flag only once that returns.
        stop_ = true;
        if (acceptor_.joinable()) {
            const sockaddr_un address = Address();
            const int wake = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ::connect(wake, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            acceptor_.join();
            ::close(wake);
        }
        // Safe to read without a lock only after the join, as the acceptor thread appends to it.
        for (const int fd : held_)
            ::close(fd);
        if (listener_ >= 0)
            ::close(listener_);
        ::unlink(path_.c_str());
        ::rmdir(folder_.c_str());
    }
    bool Ok(Peer kind) const { return ok_ && (kind != Peer::BacklogFull || full_); }
    const std::string& Path() const { return path_; }

private:
    sockaddr_un Address() const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the array holds; the zeroed last byte ends the string.
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        return address;
    }

    std::string folder_;
    std::string path_;
    int listener_ = -1;
    bool ok_ = false;
    bool full_ = false;
    std::atomic<bool> stop_ = false;
    std::thread acceptor_;
    std::vector<int> held_;
};

class WaylandProbeTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(WaylandProbeTest, GivesUpOnASocketThatNeverAnswers) {
    const ProbeCase& c = GetParam();
    const MutePeer peer(c.Kind);
    ASSERT_TRUE(peer.Ok(c.Kind));
    ::setenv("WAYLAND_DISPLAY", peer.Path().c_str(), 1);

    const auto started = std::chrono::steady_clock::now();
    const WaylandOffer offer = ProbeWaylandDisplay(400ms);
    const auto took = std::chrono::steady_clock::now() - started;
    ::unsetenv("WAYLAND_DISPLAY");

    EXPECT_FALSE(offer.Reachable);
    EXPECT_FALSE(offer.LayerShell);
    EXPECT_EQ(offer.Mute, c.Mute);
    EXPECT_LT(took, 1500ms);
    if (c.Mute) {
        // A mute peer must use up the whole limit; a refused connection may return sooner, so it
        // has no lower bound.
        EXPECT_GE(took, 400ms);
    }
}

INSTANTIATE_TEST_SUITE_P(Peers, WaylandProbeTest,
                         testing::Values(ProbeCase{"listens_never_accepts", Peer::Listens, true},
                                         ProbeCase{"accepts_never_answers", Peer::Accepts, true},
                                         ProbeCase{"backlog_full", Peer::BacklogFull, true},
                                         ProbeCase{"nobody_listens", Peer::NobodyListens, false}),
                         [](const testing::TestParamInfo<ProbeCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace orv
