#pragma once

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <string>
#include <string_view>

namespace engine {

// Parses JSON that comes from outside (the pack, a download, the command line) without letting its
// nesting reach the stack: RapidJSON's iterative parser reads it, then trees nested deeper than
// kMaxDepth are refused, because copying, merging or walking them recursively would run the stack out
// all the same. Full-precision number parsing is left out on purpose: it misreads some texts.
class JsonText {
public:
    // Far deeper than any file we ship; a hostile nest of brackets stops here.
    static constexpr int kMaxDepth = 64;

    // Parses `text` into `document` with the iterative parser and `ExtraFlags` (comments, trailing commas,
    // encoding checks). False, with `error` set to one line, when it is not JSON or nests deeper than
    // `maxDepth` containers.
    template <unsigned ExtraFlags = 0>
    static bool parse(std::string_view text, rapidjson::Document& document, std::string& error,
                      int maxDepth = kMaxDepth) {
        document.Parse<rapidjson::kParseIterativeFlag | ExtraFlags>(text.data(), text.size());
        if (document.HasParseError()) {
            error = std::string("not valid JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) +
                    " at offset " + std::to_string(document.GetErrorOffset());
            return false;
        }
        return checkDepth(document, maxDepth, error);
    }

    // How many containers deep `value` goes (a scalar is 0, "[]" is 1), counted without recursion and
    // stopping once past `limit`.
    [[nodiscard]] static int depthOf(const rapidjson::Value& value, int limit = kMaxDepth);
    // Whether `bytes` is well-formed UTF-8 (no surrogates, no overlong forms).
    [[nodiscard]] static bool isValidUtf8(std::string_view bytes);

private:
    static bool checkDepth(const rapidjson::Document& document, int maxDepth, std::string& error);
};

}  // namespace engine
