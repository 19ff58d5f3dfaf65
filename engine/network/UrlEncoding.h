#pragma once

#include <string>

namespace engine {

// Text that comes from files or servers goes into links only through here.
class UrlEncoding {
public:
    // Every byte but the unreserved ones percent-encoded, so the text can only ever be one path segment or
    // query value: it cannot add a parameter, a fragment or a scheme.
    [[nodiscard]] static std::string percentEncoded(const std::string& text);
};

}  // namespace engine
