#pragma once

#include <string>

#include "local_server/database.h"

namespace local_server {

/// Reads content.yaml. Every known field is present in the result; bad data throws with its file and line.
Json LoadContent(const std::string& folder);

/// Throws if it cannot be read.
std::string ReadFile(const std::string& file);

}  // namespace local_server
