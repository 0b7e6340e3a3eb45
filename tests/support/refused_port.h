#pragma once
// A port of 127.0.0.1 on which nothing listens, for the whole run: a socket holds it bound without
// listening, so a connection is refused, and no other program of a parallel run can take the port
// meanwhile (one merely found free could be, and a "refused" request would then reach it). Plain C++,
// for the tests and for benches that link no Qt. 0 when no port could be bound.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

namespace testsupport {

inline uint16_t RefusedLoopbackPort() {
    static const uint16_t port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return uint16_t(0);
        return uint16_t(ntohs(address.sin_port)); // the socket stays open until the run ends
    }();
    return port;
}

} // namespace testsupport
