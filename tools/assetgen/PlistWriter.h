#pragma once

#include <pugixml.hpp>

#include <string>

namespace assetgen {

// Builds an XML property list (the Apple 1.0 layout) whose root is a dictionary. Keys keep the order in
// which they are added, so the same calls always give the same bytes.
class PlistWriter {
public:
    // A dictionary inside the list; valid while its writer lives.
    class Dict {
    public:
        void addString(const std::string& key, const std::string& value);
        void addInteger(const std::string& key, long long value);
        void addReal(const std::string& key, double value);
        void addBool(const std::string& key, bool value);
        // Adds an empty dictionary under `key` and returns it for filling.
        Dict addDict(const std::string& key);

    private:
        friend class PlistWriter;
        explicit Dict(pugi::xml_node node) : node_(node) {}
        void addValue(const std::string& key, const char* type, const std::string& text);

        pugi::xml_node node_;
    };

    PlistWriter();

    // The root dictionary.
    [[nodiscard]] Dict root();
    // The whole file: declaration, doctype and the list, tab-indented, ending in a newline.
    [[nodiscard]] std::string toText() const;

private:
    pugi::xml_document document_;
    pugi::xml_node rootDict_;
};

}  // namespace assetgen
