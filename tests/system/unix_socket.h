#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

namespace zidolom {

// A Unix socket bound at path, so that a socket stands there in the file
// system; -1 if it cannot be made. The caller closes it.
inline int boundSocket(const std::string& path) {
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socketFd;
    close(socketFd);
    return -1;
}

}  // namespace zidolom
