#pragma once

namespace fb {

// How long a connection attempt waits for the server before it fails. A
// server that takes the TCP connection and never answers would otherwise
// hold every attempt for the client library's own default of 180 seconds.
// A setting of the installation: the environment variable
// SONAVEX_CONNECT_TIMEOUT, in whole seconds (1 to 3600); missing or
// anything else means the default.
class ConnectTimeout {
public:
    static constexpr int kDefaultSeconds = 15;
    static constexpr int kLongestSeconds = 3600;
    static constexpr const char* kVariable = "SONAVEX_CONNECT_TIMEOUT";

    // The setting in force, read at every call.
    static int seconds();
};

} // namespace fb
