// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// A D-Bus client just large enough to see whether a bus answers: the
// address, the EXTERNAL authentication, Hello and one method call.

#include "BusProbe.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far more than any answer of ours: a peer that sends more is no bus.
constexpr std::size_t MaxMessage = 1 << 16;

int MsLeft(Clock::time_point deadline) {
    // Rounded up, so that 0.3 ms left gives 1 and not an early 0. A negative value is raised to 0,
    // because poll() takes a negative timeout as waiting without end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<std::chrono::milliseconds>(left, 0ms).count());
}

// One unix: entry of an address list, as the socket address it names.
struct Dial {
    // The unescaped bytes, without the leading NUL that marks an abstract name; Connect() makes
    // room for that.
    std::string Path;
    bool Abstract = false;
};

// "%2f" and the like, as D-Bus escapes its values.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        const auto hex = [](char c) {
            return c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        // A % needs two hex digits after it; a cut or odd escape spoils the whole value. "%2f"
        // gives 2 * 16 + 15 = 47, a slash.
        if (i + 2 >= value.size() || hex(value[i + 1]) < 0 || hex(value[i + 2]) < 0)
            return std::nullopt;
        out += char(hex(value[i + 1]) * 16 + hex(value[i + 2]));
        i += 2;
    }
    return out;
}

// The unix: entries of `address`; `other` says whether it holds any other kind.
std::vector<Dial> Dials(std::string_view address, bool& other) {
    std::vector<Dial> dials;
    other = false;
    while (!address.empty()) {
        // find() gives npos when no separator is left; min() turns that into the rest of the text.
        // The same clamp below keeps remove_prefix() within the view, whose length it must not
        // exceed.
        const std::size_t end = std::min(address.find(';'), address.size());
        const std::string_view entry = address.substr(0, end);
        address.remove_prefix(std::min(end + 1, address.size()));
        if (entry.empty())
            continue;
        if (entry.substr(0, 5) != "unix:") {
            // A "disabled:" entry does not count as another kind, so an address holding nothing
            // else ends as Unreachable and not as Unknown.
            other = other || entry.substr(0, 9) != "disabled:";
            continue;
        }
        std::string_view keys = entry.substr(5);
        while (!keys.empty()) {
            const std::size_t comma = std::min(keys.find(','), keys.size());
            const std::string_view pair = keys.substr(0, comma);
            keys.remove_prefix(std::min(comma + 1, keys.size()));
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string_view key = pair.substr(0, equals);
            // Other keys, such as guid, do not say where to connect and are passed over.
            if (key != "path" && key != "abstract")
                continue;
            if (const std::optional<std::string> value = Unescaped(pair.substr(equals + 1)))
                dials.push_back({*value, key == "abstract"});
        }
    }
    return dials;
}

// One non-blocking socket with the bytes received and not yet used. Its waits share a single
// deadline, so a slow step leaves less time for the next. It owns the descriptor, hence no copies:
// two would close it twice.
class Connection {
public:
    explicit Connection(Clock::time_point deadline) : deadline_(deadline) {}
    ~Connection() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Reachable when connected; Mute when a socket's backlog stayed full.
    BusAnswer Open(std::string_view address) {
        bool other = false;
        const std::vector<Dial> dials = Dials(address, other);
        // The answer if no entry connects. A full backlog raises it to Mute, while an entry that
        // fails outright leaves it alone: a tcp: entry beside a dead unix: one stays Unknown.
        BusAnswer answer = other ? BusAnswer::Unknown : BusAnswer::Unreachable;
        for (const Dial& dial : dials) {
            const BusAnswer tried = Connect(dial);
            if (tried == BusAnswer::Answered)
                return tried;
            if (tried == BusAnswer::Mute)
                answer = tried;
        }
        return answer;
    }

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a peer that hung up into an error here; otherwise SIGPIPE could
            // end the program. send() may take only part of the bytes, so the loop goes on with
            // the rest.
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n > 0) {
                bytes.remove_prefix(std::size_t(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN && Wait(POLLOUT) == BusAnswer::Answered)
                continue;
            return false;
        }
        return true;
    }

    // More bytes into `in_`; Mute when none came in time.
    BusAnswer Receive() {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n > 0) {
                in_.append(chunk, std::size_t(n));
                // The limit is on all bytes still waiting in `in_`, not on this chunk.
                return in_.size() > MaxMessage ? BusAnswer::Unreachable : BusAnswer::Answered;
            }
            if (n == 0)
                return BusAnswer::Unreachable; // hung up
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                return BusAnswer::Unreachable;
            if (const BusAnswer waited = Wait(POLLIN); waited != BusAnswer::Answered)
                return waited;
        }
    }

    // Handed out for changing: whoever reads from the buffer also removes what has been used.
    std::string& In() { return in_; }

private:
    BusAnswer Connect(const Dial& dial) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name starts after a NUL byte, which the zeroed address already holds.
        const std::size_t skip = dial.Abstract ? 1 : 0;
        if (dial.Path.empty() || dial.Path.size() + skip >= sizeof address.sun_path)
            return BusAnswer::Unreachable;
        std::memcpy(address.sun_path + skip, dial.Path.data(), dial.Path.size());
        // The length tells the kernel where an abstract name ends, so no closing NUL may be
        // counted there; a path counts its own. "/run/bus" takes 8 + 1 bytes of sun_path, abstract
        // "bus" takes 1 + 3.
        const auto length =
            socklen_t(offsetof(sockaddr_un, sun_path) + skip + dial.Path.size() + (skip ? 0 : 1));
        for (;;) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0)
                return BusAnswer::Unreachable;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
                fd_ = fd;
                return BusAnswer::Answered;
            }
            // Saved first, because close() may change errno.
            const int why = errno;
            ::close(fd);
            // On a non-blocking unix socket EAGAIN means a full backlog. That and an interrupted
            // call are worth another try, with a new socket.
            if (why != EAGAIN && why != EINTR)
                return BusAnswer::Unreachable;
            if (MsLeft(deadline_) == 0)
                return BusAnswer::Mute; // its backlog stays full: nobody takes connections
            // This socket is not connected, so poll() could not tell when the backlog has room;
            // short sleeps stand in for it.
            std::this_thread::sleep_for(10ms);
        }
    }

    BusAnswer Wait(short events) {
        for (;;) {
            // The time left is worked out anew in each round, so interruptions do not lengthen the
            // wait.
            pollfd ready{fd_, events, 0};
            const int n = ::poll(&ready, 1, MsLeft(deadline_));
            // Answered means here that the socket is worth another call. An error or a hang-up
            // also wakes poll(), and the send() or recv() that follows reports it.
            if (n > 0)
                return BusAnswer::Answered;
            if (n == 0)
                return BusAnswer::Mute;
            if (errno != EINTR)
                return BusAnswer::Unreachable;
        }
    }

    Clock::time_point deadline_;
    int fd_ = -1;
    std::string in_;
};

// The authentication as the user we run as; any answer is one.
BusAnswer Authenticate(Connection& bus) {
    // EXTERNAL takes the user id as the hex of its decimal digits' characters: 1000 is sent as
    // 31303030.
    std::string uid = std::to_string(::geteuid()), hex;
    for (const char c : uid) {
        static constexpr char Digits[] = "0123456789abcdef";
        hex += Digits[(c >> 4) & 0xF];
        hex += Digits[c & 0xF];
    }
    // The protocol wants a NUL byte before the first command. It is built by count, since a NUL at
    // the start of a literal would end the string there.
    if (!bus.Send(std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n"))
        return BusAnswer::Unreachable;
    // The line stays in the buffer, so that the caller can tell an OK from a refusal.
    while (bus.In().find("\r\n") == std::string::npos)
        if (const BusAnswer heard = bus.Receive(); heard != BusAnswer::Answered)
            return heard;
    return BusAnswer::Answered;
}

class Message {
public:
    // A method call without arguments, little-endian.
    Message(std::uint32_t serial, std::uint8_t flags, std::string_view destination,
            std::string_view path, std::string_view interface, std::string_view member) {
        // Byte order, message type (1, a method call), flags and protocol version.
        bytes_ = {'l', 1, char(flags), 1};
        U32(0); // no body
        U32(serial);
        // The length of the header fields is known only once they are written, so its place is
        // remembered, filled with 0 and patched below.
        const std::size_t fields = bytes_.size();
        U32(0);
        Pad(8);
        // Counted from the first field: the length leaves out padding before it, and is taken
        // before the padding after the last one.
        const std::size_t start = bytes_.size();
        // The codes are those of the D-Bus header: 1 path, 2 interface, 3 member, 6 destination.
        Field(1, 'o', path);
        Field(2, 's', interface);
        Field(3, 's', member);
        Field(6, 's', destination);
        const auto length = std::uint32_t(bytes_.size() - start);
        for (std::size_t i = 0; i < 4; ++i)
            bytes_[fields + i] = char((length >> (8 * i)) & 0xFF);
        // The header must end on a multiple of 8 even when no body follows.
        Pad(8);
    }
    const std::string& Bytes() const { return bytes_; }

private:
    // Alignment counts from the start of the message, which is why each message is built in a
    // string of its own.
    void Pad(std::size_t to) {
        while (bytes_.size() % to)
            bytes_ += '\0';
    }
    void U32(std::uint32_t v) {
        Pad(4);
        for (int i = 0; i < 4; ++i)
            bytes_ += char((v >> (8 * i)) & 0xFF);
    }
    void Field(char code, char type, std::string_view value) {
        // A field is a structure of a code and a variant, the variant being a one-letter signature
        // and its value. The string's length leaves out its closing NUL: "Hello" is written as 5,
        // then 6 bytes.
        Pad(8);
        bytes_ += code;
        bytes_ += {1, type, '\0'};
        U32(std::uint32_t(value.size()));
        bytes_.append(value);
        bytes_ += '\0';
    }

    std::string bytes_;
};

// Reads what a message of `bytes` holds that we need; nullopt while it is
// not whole yet. Malformed, it reads as a message of no use (type 0).
struct Reply {
    std::uint8_t Type = 0; // 2 a method's return, 3 an error
    std::uint32_t ReplySerial = 0;
    std::string FirstString; // the body's first value, when it is a string
    // How many bytes the message takes up, for the caller to drop from the buffer.
    std::size_t Size = 0;
};

class Reader {
public:
    // The first byte of a message tells its byte order; anything but 'B' is read as little-endian.
    explicit Reader(std::string_view bytes)
        : bytes_(bytes), big_(!bytes.empty() && bytes[0] == 'B') {}
    std::optional<std::uint32_t> U32(std::size_t at) const {
        if (at + 4 > bytes_.size())
            return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            // Through uint8_t, so that a byte from 0x80 up is not sign-extended over the higher
            // ones.
            const auto b = std::uint32_t(std::uint8_t(bytes_[at + std::size_t(big_ ? 3 - i : i)]));
            v |= b << (8 * i);
        }
        return v;
    }

private:
    std::string_view bytes_;
    bool big_;
};

std::size_t Align(std::size_t at, std::size_t to) {
    // Rounds up to a multiple: 77 to 8 gives 84 / 8 * 8 = 80, and 80 stays 80.
    return (at + to - 1) / to * to;
}

std::optional<Reply> ParseReply(std::string_view bytes) {
    // The fixed header is 12 bytes, and the length of the fields takes 4 more; before that the
    // size cannot be known.
    if (bytes.size() < 16)
        return std::nullopt;
    const Reader read(bytes);
    const std::optional<std::uint32_t> body = read.U32(4), fieldsLength = read.U32(12);
    // Checked before waiting for the rest, so that an absurd length fails at once. The bound also
    // keeps the sums below small.
    if (!body || !fieldsLength || *body > MaxMessage || *fieldsLength > MaxMessage)
        return Reply{0, 0, {}, bytes.size()};
    // The body starts at the next multiple of 8 after the fields: 61 bytes of fields end at 77, so
    // the body is at 80, and 10 bytes of it make a Size of 90.
    const std::size_t bodyAt = Align(16 + *fieldsLength, 8);
    Reply reply;
    reply.Size = bodyAt + *body;
    if (bytes.size() < reply.Size)
        return std::nullopt;
    reply.Type = std::uint8_t(bytes[1]);
    // The header fields: (code, signature, value), each at a multiple of 8.
    std::string signature;
    for (std::size_t at = 16; at < 16 + *fieldsLength;) {
        at = Align(at, 8);
        if (at + 3 > bodyAt)
            break;
        const char code = bytes[at];
        const std::size_t sigLength = std::uint8_t(bytes[at + 1]);
        // Only values with a one-letter signature are read; a longer one makes the message
        // malformed.
        if (sigLength != 1 || at + 4 > bodyAt)
            return Reply{0, 0, {}, reply.Size};
        const char type = bytes[at + 2];
        at += 4;
        if (type == 'u') {
            at = Align(at, 4);
            const std::optional<std::uint32_t> v = read.U32(at);
            if (!v)
                return Reply{0, 0, {}, reply.Size};
            // Field 5 is the serial of the call being answered.
            if (code == 5)
                reply.ReplySerial = *v;
            at += 4;
        } else if (type == 's' || type == 'o') {
            at = Align(at, 4);
            const std::optional<std::uint32_t> length = read.U32(at);
            // The 4 bytes of length, the text and its NUL must all lie before the body.
            if (!length || at + 4 + *length + 1 > bodyAt)
                return Reply{0, 0, {}, reply.Size};
            at += 4 + *length + 1;
        } else if (type == 'g') {
            const std::size_t length = std::uint8_t(bytes[at]);
            if (at + 1 + length + 1 > bodyAt)
                return Reply{0, 0, {}, reply.Size};
            // Field 8 is the signature of the body, kept until the loop is done because fields may
            // come in any order.
            if (code == 8)
                signature.assign(bytes.substr(at + 1, length));
            at += 1 + length + 1;
        } else {
            // The length of any other type is not known here, so the fields after it could not be
            // found.
            return Reply{0, 0, {}, reply.Size};
        }
    }
    // The body is already aligned, so a leading string has its length right at the start. One that
    // overruns the message leaves FirstString empty.
    if (!signature.empty() && signature[0] == 's') {
        const std::optional<std::uint32_t> length = read.U32(bodyAt);
        if (length && bodyAt + 4 + *length <= reply.Size)
            reply.FirstString.assign(bytes.substr(bodyAt + 4, *length));
    }
    return reply;
}

// Waits for the answer to the call of `serial`, passing over signals and
// other replies.
BusAnswer AwaitReply(Connection& bus, std::uint32_t serial, Reply& reply) {
    for (;;) {
        // One read may bring several messages or part of one, so the whole ones are used up before
        // more is read. A partial one stays for later, also for the next call of this function.
        while (const std::optional<Reply> got = ParseReply(bus.In())) {
            bus.In().erase(0, got->Size);
            if (got->Type == 0)
                return BusAnswer::Unreachable; // no bus speaks like that
            // An error is an answer too. A reply to another serial is dropped for good, so calls
            // must be awaited in the order their answers come.
            if ((got->Type == 2 || got->Type == 3) && got->ReplySerial == serial) {
                reply = *got;
                return BusAnswer::Answered;
            }
        }
        if (const BusAnswer heard = bus.Receive(); heard != BusAnswer::Answered)
            return heard;
    }
}

} // namespace

BusAnswer ProbeBus(std::string_view address, std::chrono::milliseconds patience) {
    // The deadline is set once, and connecting and authenticating both draw on it.
    Connection bus(Clock::now() + patience);
    const BusAnswer opened = bus.Open(address);
    return opened == BusAnswer::Answered ? Authenticate(bus) : opened;
}

AccessibilityBus AskAccessibilityBus(std::string_view sessionAddress,
                                     std::chrono::milliseconds patience) {
    Connection bus(Clock::now() + patience);
    AccessibilityBus result;
    result.Session = bus.Open(sessionAddress);
    if (result.Session == BusAnswer::Answered)
        result.Session = Authenticate(bus);
    // A refusal leaves Session as Answered and Service as Unknown.
    if (result.Session != BusAnswer::Answered || bus.In().substr(0, 3) != "OK ")
        return result; // a bus that will not have us will not have the toolkit either
    // The OK line is not a message; left in place, ParseReply() would read its text as a header.
    bus.In().clear();
    // The header flag that asks the bus not to start the service called.
    constexpr std::uint8_t NoAutoStart = 0x2;
    // Hello has to come first: a bus takes no other call from a connection before it.
    const Message hello(1, 0, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus", "Hello");
    const Message ask(2, NoAutoStart, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                      "GetAddress");
    // BEGIN ends the text part of the protocol, and messages follow directly. Both calls go out
    // together, which saves a round trip within the deadline.
    if (!bus.Send("BEGIN\r\n" + hello.Bytes() + ask.Bytes()))
        return result;
    Reply reply;
    result.Session = AwaitReply(bus, 1, reply);
    if (result.Session != BusAnswer::Answered)
        return result;
    result.Service = AwaitReply(bus, 2, reply);
    // An error, as when no such service runs, leaves Service as Answered with an empty Address.
    if (result.Service == BusAnswer::Answered && reply.Type == 2)
        result.Address = reply.FirstString;
    return result;
}

} // namespace orv
