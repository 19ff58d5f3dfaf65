#pragma once

#include <string>
#include <vector>

#include "services/HostMethod.h"

// One call the game made on the host, with its text arguments in order.
struct HostCall {
    HostMethod method = HostMethod::isConnected;
    std::vector<std::string> args;
};
