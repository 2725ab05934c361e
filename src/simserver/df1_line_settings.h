#pragma once

#include <string>
#include <vector>

#include "platform/status.h"
#include "simserver/server.h"

namespace vesmer::simserver {

// Settings of the DF1 line (see AllSettings): each is refused when the rack is not served on a
// line.
platform::Status LineSilent(Server& server, const std::vector<std::string>& words);
platform::Status LineNak(Server& server, const std::vector<std::string>& words);
platform::Status LineDropAck(Server& server, const std::vector<std::string>& words);
platform::Status LineBadChecksum(Server& server, const std::vector<std::string>& words);
platform::Status LineDuplicate(Server& server, const std::vector<std::string>& words);
platform::Status LineCut(Server& server, const std::vector<std::string>& words);
platform::Status LineNoise(Server& server, const std::vector<std::string>& words);

}  // namespace vesmer::simserver
