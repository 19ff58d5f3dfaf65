/*
 * Builds a property list as a pugixml tree and prints it as text. The constructor lays down the
 * fixed head and the root dictionary; Dict objects are light handles that append to nodes in the
 * writer's document, and toText prints whatever has been added so far. In a plist dictionary a key
 * and its value are neighbouring elements, so each add call appends the two together.
 */
#include "PlistWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace assetgen {
namespace {

// Shortest text that reads back as the same double, without locale surprises.
std::string realText(double value) {
    // Whole numbers keep one decimal, so 3 gives "3.0". Below 1e15 the text has at most 15 digits
    // before the point and fits the buffer.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        return buffer;
    }
    // Tries more digits until the text reads back equal: 0.1 stops at once with "0.1", and 17
    // digits are enough for any finite double.
    for (int precision = 6; precision <= 17; ++precision) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            return buffer;
    }
    // NaN equals nothing, itself included, so it falls through to here.
    return "0.0";
}

}  // namespace

PlistWriter::PlistWriter() {
    pugi::xml_node declaration = document_.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document_.append_child(pugi::node_doctype)
        .set_value(
            "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = document_.append_child("plist");
    plist.append_attribute("version") = "1.0";
    rootDict_ = plist.append_child("dict");
}

PlistWriter::Dict PlistWriter::root() {
    return Dict(rootDict_);
}

std::string PlistWriter::toText() const {
    std::ostringstream out;
    document_.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Keys are not checked for duplicates: adding one twice writes it twice.
void PlistWriter::Dict::addValue(const std::string& key, const char* type, const std::string& text) {
    node_.append_child("key").text().set(key.c_str());
    pugi::xml_node value = node_.append_child(type);
    // Without text the element stays empty, which is how addBool gets its bare true or false
    // element.
    if (!text.empty())
        value.text().set(text.c_str());
}

void PlistWriter::Dict::addString(const std::string& key, const std::string& value) {
    addValue(key, "string", value);
}

void PlistWriter::Dict::addInteger(const std::string& key, long long value) {
    addValue(key, "integer", std::to_string(value));
}

void PlistWriter::Dict::addReal(const std::string& key, double value) {
    addValue(key, "real", realText(value));
}

void PlistWriter::Dict::addBool(const std::string& key, bool value) {
    addValue(key, value ? "true" : "false", "");
}

PlistWriter::Dict PlistWriter::Dict::addDict(const std::string& key) {
    node_.append_child("key").text().set(key.c_str());
    return Dict(node_.append_child("dict"));
}

}  // namespace assetgen
