/*
 * Finds and reads resource files, writes files under the writable folder and converts Value trees
 * to and from XML property lists. Reads go through resolve, which tries the search folders in
 * order; relative write paths are placed under getWritablePath, and file contents go through a
 * temporary file and a rename. Property lists are parsed by one recursive walk over the pugixml
 * tree and written by a matching one. The search paths, resource root, writable path and set of
 * reported names are shared state guarded by mutex_, which is released before files are touched.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Hostile nesting must not exhaust the stack; real property lists are a few levels deep.
constexpr int kMaxPlistDepth = 128;
// mkostemp's random part.
constexpr std::size_t kTemporarySuffixLength = 6;
constexpr const char* kPlistDoctype =
    "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

// Holds the single instance for getInstance and destroyInstance; after a reset the next
// getInstance builds a fresh object with default folders.
std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

// Folders are kept with a final '/' so that callers can join by plain concatenation. An empty
// folder becomes "/".
std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// Relative folders are taken from the current directory at the time of the call. Normalising works
// on the text alone, so symbolic links are not followed: "/a/b/../c" gives "/a/c/".
std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withTrailingSlash(fs::absolute(folder, ignored).lexically_normal().string());
}

// Compares whole components between slashes: "a/../b" is caught, while "a..b" and "..." pass.
bool hasParentComponent(const std::string& name) {
    size_t start = 0;
    // The bound is inclusive because a name may end in an empty component: for "a/" the last round
    // starts at 2, the size, where compare is still valid.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return true;
        start = end + 1;
    }
    return false;
}

// A NUL would silently cut the name short at the system call, and ".." would climb out of the folders
// the game means to read from.
bool isAcceptableName(const std::string& name) {
    return name.find('\0') == std::string::npos && !hasParentComponent(name);
}

std::string defaultResourceRoot() {
    std::error_code code;
    // /proc/self/exe links to the running program, so /opt/game/run gives /opt/game/Resources/
    // whatever the current directory is. The current directory serves when the link cannot be
    // read.
    const fs::path program = fs::read_symlink("/proc/self/exe", code);
    return withTrailingSlash((code ? fs::current_path(code) : program.parent_path()).string() + "/Resources");
}

// Takes an absolute HOME first, then the password entry, then a folder in /tmp named after the
// user id, so the result is an absolute path in each case.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return "/tmp/princess-home-" + std::to_string(getuid());
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the XDG rules and must be ignored.
    const std::string base = dataHome && dataHome[0] == '/' ? dataHome : homeFolder() + "/.local/share";
    return withTrailingSlash(base) + "princess/";
}

// Appends chunks until read reports the end, so the size from fstat is not relied on. After a
// failed read `out` may hold part of the file, and the callers clear it.
template <class Bytes>
bool readWholeFile(const std::string& path, Bytes& out) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Directories, pipes and devices are turned down here; reading a pipe could block or go on
    // without end.
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    out.clear();
    char chunk[64 * 1024];
    while (ok) {
        const ssize_t count = read(fd, chunk, sizeof(chunk));
        // A signal may interrupt read before it delivers anything; that is no error, so the same
        // read is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        ok = count >= 0;
        if (count <= 0)
            break;
        out.insert(out.end(), chunk, chunk + count);
    }
    close(fd);
    return ok;
}

// write may take fewer bytes than asked, so the loop moves past what was accepted and goes on. A
// size of 0 succeeds without a call.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t count = write(fd, data, size);
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 is treated as failure too, since going on without progress could loop
        // forever.
        if (count <= 0)
            return false;
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

// The name start of the temporary files a write of `target` makes next to it.
std::string temporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

// Without this the rename itself may be lost on power failure even though the file's bytes are safe.
bool syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// ---- property list reading ----

pugi::xml_node firstElement(pugi::xml_node parent) {
    // Whitespace between tags is kept as text nodes by the parse flags in parsePropertyList, so
    // children have to be filtered by type. The result is a null node when there is no element.
    pugi::xml_node node = parent.first_child();
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

pugi::xml_node nextElement(pugi::xml_node node) {
    node = node.next_sibling();
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

// Comments may split a text into several parts; plain text and CDATA both count.
std::string textOf(pugi::xml_node node) {
    // Text inside nested elements is not collected, as just the direct children are looked at.
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text;
}

std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return "";
    // A character that is not a space was found above, so find_last_not_of cannot return npos
    // here: "  42\n" has first 2 and last 3, giving a length of 2.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Succeeds when the number spans the whole text: "12" passes, "12px" and "" fail. from_chars does
// not depend on the locale, so the decimal point is '.' under any language setting.
template <class Number>
bool parseWhole(const std::string& text, Number& number) {
    // from_chars does not accept a leading '+', so one is stepped over: "+12" is parsed from the
    // '1'.
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(begin, end, number);
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

bool parseInteger(pugi::xml_node node, Value& out, std::string& error) {
    const std::string text = trimmed(textOf(node));
    long long number = 0;
    if (!parseWhole(text, number)) {
        error = "bad integer \"" + text + "\"";
        return false;
    }
    // A number outside the 32-bit range is kept as a double: 3000000000 becomes 3000000000.0. One
    // too large for long long has already failed in parseWhole.
    const bool fitsInt = number >= INT32_MIN && number <= INT32_MAX;
    out = fitsInt ? Value(static_cast<int>(number)) : Value(static_cast<double>(number));
    return true;
}

bool parseReal(pugi::xml_node node, Value& out, std::string& error) {
    const std::string text = trimmed(textOf(node));
    double number = 0.0;
    if (!parseWhole(text, number)) {
        error = "bad real \"" + text + "\"";
        return false;
    }
    out = Value(number);
    return true;
}

bool decodeBase64(const std::string& text, std::string& bytes) {
    // Property lists usually wrap and indent base64, so whitespace is dropped before the length is
    // checked.
    std::string compact;
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact),
                 [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    if (compact.size() % 4 != 0)
        return false;
    // Four characters decode to three bytes, and the buffer has to be this large before the
    // decoder writes into it.
    bytes.resize(compact.size() / 4 * 3);
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(compact.data()),
                                       static_cast<int>(compact.size()));
    if (length < 0)
        return false;
    // The decoder counts padding as zero bytes.
    const size_t padding =
        std::count(compact.end() - std::min<size_t>(2, compact.size()), compact.end(), '=');
    // For "aGk=" the decoder reports 3 bytes; one '=' at the end takes that down to 2, leaving
    // "hi".
    bytes.resize(static_cast<size_t>(length) - padding);
    return true;
}

bool parseData(pugi::xml_node node, Value& out, std::string& error) {
    std::string bytes;
    if (!decodeBase64(textOf(node), bytes)) {
        error = "bad base64 in <data>";
        return false;
    }
    // The bytes end up in a string Value, the same type a <string> gives, which lets appendValue
    // use <data> for strings that XML text cannot hold.
    out = Value(std::move(bytes));
    return true;
}

// Declared ahead because parseDict and parseArray call it for their children while it calls them
// for containers.
bool parseElement(pugi::xml_node node, int depth, Value& out, std::string& error);

bool parseDict(pugi::xml_node dict, int depth, Value& out, std::string& error) {
    ValueMap map;
    // Keys and values are siblings, so each round consumes two elements: the key, then the element
    // after it. Any failure abandons the whole dict and leaves `out` unchanged.
    for (pugi::xml_node key = firstElement(dict); key; key = nextElement(key)) {
        if (std::strcmp(key.name(), "key") != 0) {
            error = std::string("expected <key> in <dict>, found <") + key.name() + ">";
            return false;
        }
        const pugi::xml_node valueNode = nextElement(key);
        Value value;
        if (!valueNode) {
            error = "key \"" + textOf(key) + "\" has no value";
            return false;
        }
        if (!parseElement(valueNode, depth + 1, value, error))
            return false;
        // With a repeated key the last value wins. The key text is not trimmed, so surrounding
        // spaces are part of the key.
        map.insert_or_assign(textOf(key), std::move(value));
        // Moves on to the value so that the loop's nextElement lands on the next key.
        key = valueNode;
    }
    out = Value(std::move(map));
    return true;
}

bool parseArray(pugi::xml_node array, int depth, Value& out, std::string& error) {
    ValueVector items;
    for (pugi::xml_node item = firstElement(array); item; item = nextElement(item)) {
        Value value;
        if (!parseElement(item, depth + 1, value, error))
            return false;
        items.push_back(std::move(value));
    }
    out = Value(std::move(items));
    return true;
}

// Picks the parser by element name, which is case-sensitive. A false result comes with a message
// in `error`, and the nested calls pass it up untouched.
bool parseElement(pugi::xml_node node, int depth, Value& out, std::string& error) {
    // The root has depth 0 and each container adds one, so depth 128 is still accepted and 129 is
    // refused.
    if (depth > kMaxPlistDepth) {
        error = "nested too deeply";
        return false;
    }
    const std::string name = node.name();
    if (name == "dict")
        return parseDict(node, depth, out, error);
    if (name == "array")
        return parseArray(node, depth, out, error);
    if (name == "integer")
        return parseInteger(node, out, error);
    if (name == "real")
        return parseReal(node, out, error);
    if (name == "data")
        return parseData(node, out, error);
    if (name == "true" || name == "false") {
        out = Value(name == "true");
        return true;
    }
    if (name == "string" || name == "date") {
        // A date is kept as its text, so writing the value back produces a <string>. The text is
        // not trimmed here, unlike numbers.
        out = Value(textOf(node));
        return true;
    }
    error = "unknown element <" + name + ">";
    return false;
}

// ---- property list writing ----

std::string encodeBase64(const std::string& bytes) {
    // Each started group of 3 bytes takes 4 characters, and the encoder adds a closing NUL: 5
    // bytes need 4 * 2 + 1 = 9. The resize below drops the NUL again.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(std::max(length, 0)));
    return text;
}

// XML text cannot hold NUL or most control characters, and a reader folds "\r\n" into "\n"; such strings
// go out as <data> so they come back byte for byte.
bool fitsXmlText(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7f;
    });
}

// For log lines: control characters as '?'.
std::string printable(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; },
        '?');
    return text;
}

// set_value stops at the first NUL, so text of unknown content has to pass fitsXmlText first.
// Characters such as '<' and '&' are escaped when the document is saved.
void appendText(pugi::xml_node parent, const char* element, const std::string& text) {
    parent.append_child(element).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void appendValue(pugi::xml_node parent, const Value& value);

void appendDict(pugi::xml_node parent, const ValueMap& map) {
    pugi::xml_node dict = parent.append_child("dict");
    // Pointers avoid copying whole subtrees for the sort; they stay valid because the map is not
    // changed meanwhile.
    std::vector<const ValueMap::value_type*> entries;
    for (const auto& entry : map) {
        // Null entries are left out, so on reading back such a key is absent instead of holding an
        // empty string.
        if (!entry.second.isNull())
            entries.push_back(&entry);
    }
    // Sorting by key makes the same content give the same text, whatever order the map iterates
    // in.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        // Written as it is, such a key would come back changed or cut short; left out, it is at least
        // not mistaken for another.
        if (!fitsXmlText(entry->first)) {
            log("FileUtils: left out the key \"%s\": a property list cannot hold its control characters",
                printable(entry->first).c_str());
            continue;
        }
        appendText(dict, "key", entry->first);
        appendValue(dict, entry->second);
    }
}

void appendValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
        case Value::Type::Null:
            // Reached for array items and the root, as appendDict skips null entries. The empty
            // string keeps later items at their index but reads back as a string, not as null.
            parent.append_child("string");
            break;
        case Value::Type::Bool:
            parent.append_child(value.asBool() ? "true" : "false");
            break;
        case Value::Type::Int:
            appendText(parent, "integer", value.asString());
            break;
        case Value::Type::Float:
        case Value::Type::Double:
            appendText(parent, "real", value.asString());
            break;
        case Value::Type::String:
            // "a\tb" goes out as <string>, while "a\r\nb" goes out as <data> because of its '\r'.
            if (fitsXmlText(value.asString()))
                appendText(parent, "string", value.asString());
            else
                appendText(parent, "data", encodeBase64(value.asString()));
            break;
        case Value::Type::Map:
            appendDict(parent, value.asValueMap());
            break;
        case Value::Type::Vector: {
            pugi::xml_node array = parent.append_child("array");
            for (const Value& item : value.asValueVector())
                appendValue(array, item);
            break;
        }
    }
}

// Adds the declaration, the doctype and the <plist> element in the order the file needs them, and
// returns <plist> for the caller to fill.
pugi::xml_node startPropertyList(pugi::xml_document& document) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kPlistDoctype);
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    return plist;
}

std::string documentText(const pugi::xml_document& document) {
    std::ostringstream out;
    // The indentation adds whitespace between elements, which firstElement and nextElement skip on
    // reading.
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace

bool FileUtils::canBePropertyListKey(const std::string& key) {
    // The same test appendDict applies to keys, so a caller can find out beforehand whether a key
    // would be left out for its characters.
    return fitsXmlText(key);
}

FileUtils* FileUtils::getInstance() {
    auto& instance = instanceSlot();
    if (!instance)
        instance.reset(new FileUtils());
    return instance.get();
}

void FileUtils::destroyInstance() {
    instanceSlot().reset();
}

// The search starts with the resource root alone.
FileUtils::FileUtils() : resourceRoot_(defaultResourceRoot()), searchPaths_{resourceRoot_} {}

void FileUtils::setResourceRoot(const std::string& folder) {
    const std::string root = absoluteFolder(folder);
    std::lock_guard lock(mutex_);
    // Swaps the old root for the new one in place, which keeps its rank among the search paths.
    // Folders set earlier relative to the old root were stored as full paths and stay as they are.
    std::replace(searchPaths_.begin(), searchPaths_.end(), resourceRoot_, root);
    // An empty list, as setSearchPaths leaves when given no folders, gets the root back.
    if (searchPaths_.empty())
        searchPaths_.push_back(root);
    resourceRoot_ = root;
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard lock(mutex_);
    return resourceRoot_;
}

// Reads resourceRoot_ without locking, so mutex_ must be held, as setSearchPaths and addSearchPath
// do. With the root /g/Resources/, "fonts" gives /g/Resources/fonts/ and "" gives the root itself.
std::string FileUtils::folderPath(const std::string& folder) const {
    if (!folder.empty() && folder[0] == '/')
        return withTrailingSlash(fs::path(folder).lexically_normal().string());
    return withTrailingSlash(fs::path(resourceRoot_ + folder).lexically_normal().string());
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    std::lock_guard lock(mutex_);
    searchPaths_.clear();
    for (const std::string& folder : folders) {
        const std::string path = folderPath(folder);
        // The first mention of a folder keeps its place and later duplicates are dropped; this
        // works because folderPath brings equal spellings such as "a" and "a/" to one form.
        if (std::find(searchPaths_.begin(), searchPaths_.end(), path) == searchPaths_.end())
            searchPaths_.push_back(path);
    }
}

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    std::lock_guard lock(mutex_);
    const std::string path = folderPath(folder);
    // Removing the folder first means that adding a known one moves it to the front or the back
    // instead of listing it twice.
    std::erase(searchPaths_, path);
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can walk the list while other threads change it.
    return searchPaths_;
}

// Returns the full path of the first match, or "" when the name is empty, refused or not found.
// Directories match as well, so callers that need a file must check for one.
std::string FileUtils::resolve(const std::string& name, bool logMissing) const {
    if (name.empty())
        return "";
    if (!isAcceptableName(name)) {
        log("FileUtils: refused file name: %s", name.c_str());
        return "";
    }
    std::error_code code;
    // An absolute name skips the search paths and is checked as it stands.
    if (name[0] == '/') {
        if (fs::exists(name, code))
            return name;
    } else {
        // Loops over a copied list, so mutex_ is not held during the disk lookups. Each folder
        // ends in '/', which makes the plain concatenation a valid path.
        for (const std::string& folder : getSearchPaths()) {
            if (fs::exists(folder + name, code))
                return folder + name;
        }
    }
    if (logMissing) {
        std::unique_lock lock(mutex_);
        // insert reports whether the name was new, so a file asked for again and again is logged
        // once. The lock is dropped before logging.
        const bool firstTime = reportedMissing_.insert(name).second;
        lock.unlock();
        if (firstTime)
            log("FileUtils: file not found: %s", name.c_str());
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return resolve(name, true);
}

bool FileUtils::isFileExist(const std::string& name) const {
    // A missing file is an expected answer here, so the lookup does not log it or mark it as
    // reported.
    const std::string path = resolve(name, false);
    std::error_code code;
    return !path.empty() && fs::is_regular_file(path, code);
}

// A missing file, an unreadable one and an empty one all give ""; the first two differ in the log.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    std::string text;
    if (!path.empty() && !readWholeFile(path, text)) {
        log("FileUtils: cannot read %s", path.c_str());
        text.clear();
    }
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    std::vector<uint8_t> bytes;
    if (!path.empty() && !readWholeFile(path, bytes)) {
        log("FileUtils: cannot read %s", path.c_str());
        bytes.clear();
    }
    return bytes;
}

long long FileUtils::getFileSize(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    std::error_code code;
    const auto size = path.empty() ? 0 : fs::file_size(path, code);
    // -1 stands for a missing file or a failed size query, which keeps it apart from an empty file
    // with size 0.
    return path.empty() || code ? -1 : static_cast<long long>(size);
}

std::string FileUtils::toWritePath(const std::string& path) const {
    // A relative path calls getWritablePath, which locks mutex_ and may create the folder, so do
    // not call this with the lock held. "a/b.txt" becomes the writable folder plus "a/b.txt";
    // absolute paths are kept.
    return !path.empty() && path[0] == '/' ? path : getWritablePath() + path;
}

// Writes a temporary file, flushes it to disk and renames it over the target, so a reader sees the
// old content or the new, not a mixture. The target's folder must exist already, since it is not
// created here.
bool FileUtils::writeBytes(const char* data, size_t size, const std::string& path) const {
    if (path.empty() || path.back() == '/' || !isAcceptableName(path)) {
        log("FileUtils: refused file name: %s", path.c_str());
        return false;
    }
    const fs::path target(toWritePath(path));
    const std::string folder = target.parent_path().string();
    // The temporary file sits in the target's own folder because rename works within one file
    // system. mkostemp replaces the six X in place.
    std::string temporary = folder + "/" + temporaryPrefix(target) + "XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    // The temporary file starts private; the final file should read like any other the game writes.
    bool ok = writeAll(fd, data, size) && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    int error = errno;
    // close stands first so that it runs even after a failed write; the other way round the
    // descriptor would leak.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        error = error ? error : errno;
        unlink(temporary.c_str());
        log("FileUtils: cannot write %s: %s", target.c_str(), std::strerror(error));
        return false;
    }
    // The new content is already in place, so a failed folder sync is logged but does not turn the
    // result into a failure.
    if (!syncFolder(folder))
        log("FileUtils: cannot sync folder %s: %s", folder.c_str(), std::strerror(errno));
    return true;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const {
    return writeBytes(content.data(), content.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

// Clears what a crash between mkostemp and rename left beside `path`. Do not run it while the same
// path is being written, as the temporary file in use matches too.
void FileUtils::removeStaleTemporaryFiles(const std::string& path) const {
    const fs::path target(toWritePath(path));
    const std::string prefix = temporaryPrefix(target);
    std::error_code code;
    for (fs::directory_iterator entry(target.parent_path(), code), end; !code && entry != end;
         entry.increment(code)) {
        const std::string name = entry->path().filename().string();
        // For "a" the prefix is ".a.tmp-", 7 characters, so a match has exactly 13. The length
        // check spares ".a.tmp-b.tmp-Ab12Cd", which has 19 and belongs to the target "a.tmp-b".
        if (name.starts_with(prefix) && name.size() == prefix.size() + kTemporarySuffixLength &&
            entry->is_regular_file(code) && fs::remove(entry->path(), code))
            log("FileUtils: removed %s, left by an interrupted write", entry->path().c_str());
    }
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty() || !isAcceptableName(path)) {
        log("FileUtils: refused folder name: %s", path.c_str());
        return false;
    }
    const std::string folder = toWritePath(path);
    std::error_code code;
    fs::create_directories(folder, code);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether the folder is there now.
    if (fs::is_directory(folder))
        return true;
    log("FileUtils: cannot create folder %s: %s", folder.c_str(), code.message().c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) const {
    if (path.empty() || !isAcceptableName(path)) {
        log("FileUtils: refused file name: %s", path.c_str());
        return false;
    }
    const std::string file = toWritePath(path);
    // unlink does not remove folders, and for a symbolic link it removes the link and leaves its
    // target.
    if (unlink(file.c_str()) == 0)
        return true;
    log("FileUtils: cannot remove %s: %s", file.c_str(), std::strerror(errno));
    return false;
}

// Returns the value, or nullopt with the reason in `error`. Logging is left to the caller, which
// knows where the bytes came from.
std::optional<Value> FileUtils::parsePropertyList(const char* data, size_t size, std::string& error) const {
    pugi::xml_document document;
    // Whitespace-only strings are values too; whitespace between elements is skipped while walking.
    const pugi::xml_parse_result result =
        document.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    // A <plist> wrapper is stepped into, but a bare <dict> or <array> as the root is accepted too.
    // Elements after the first value are not looked at.
    if (std::strcmp(root.name(), "plist") == 0)
        root = firstElement(root);
    if (!root) {
        error = "no value in the property list";
        return std::nullopt;
    }
    Value value;
    if (!parseElement(root, 0, value, error))
        return std::nullopt;
    return value;
}

// `source` serves the log line alone. A parse failure or a root of another type gives a null
// Value, so the caller has one failure case to deal with.
Value FileUtils::loadPropertyList(const std::string& bytes, const std::string& source,
                                  Value::Type expected) const {
    std::string error;
    std::optional<Value> root = parsePropertyList(bytes.data(), bytes.size(), error);
    // The optional holds a Value, not the return type, so moving has to be asked for to avoid
    // copying the tree.
    if (root && root->getType() == expected)
        return std::move(*root);
    if (root)
        error = expected == Value::Type::Map ? "the root is not a dict" : "the root is not an array";
    log("FileUtils: malformed property list %s: %s", source.c_str(), error.c_str());
    return Value();
}

ValueMap FileUtils::getValueMapFromData(const std::string& bytes) const {
    return loadPropertyList(bytes, "(data)", Value::Type::Map).asValueMap();
}

ValueMap FileUtils::getValueMapFromData(const std::vector<uint8_t>& bytes) const {
    return getValueMapFromData(std::string(bytes.begin(), bytes.end()));
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    // The path is already absolute, so getStringFromFile finds it without searching again. An
    // unreadable file arrives here as empty text and is then logged as malformed as well.
    return path.empty() ? ValueMap()
                        : loadPropertyList(getStringFromFile(path), path, Value::Type::Map).asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    return path.empty()
               ? ValueVector()
               : loadPropertyList(getStringFromFile(path), path, Value::Type::Vector).asValueVector();
}

std::string FileUtils::serializePropertyList(const Value& root) const {
    pugi::xml_document document;
    appendValue(startPropertyList(document), root);
    return documentText(document);
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
    pugi::xml_document document;
    // Calls appendDict directly, which spares wrapping the map in a Value just to write it. The
    // text has the same form serializePropertyList gives for a map.
    appendDict(startPropertyList(document), map);
    return writeStringToFile(documentText(document), path);
}

// The first call after start or after setWritablePath creates the folder; later calls return the
// stored path without touching the disk. A failure to create it is logged, and the path is
// returned all the same.
std::string FileUtils::getWritablePath() const {
    std::unique_lock lock(mutex_);
    if (writablePathReady_)
        return writablePath_;
    // The default is worked out on first need, so an earlier setWritablePath keeps it from being
    // looked up at all.
    if (writablePath_.empty())
        writablePath_ = defaultWritablePath();
    writablePathReady_ = true;
    // Copied under the lock, because another thread may change writablePath_ once it is released.
    std::string path = writablePath_;
    lock.unlock();
    std::error_code code;
    fs::create_directories(path, code);
    if (!fs::is_directory(path))
        log("FileUtils: cannot create the writable folder %s: %s", path.c_str(), code.message().c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& folder) {
    const std::string path = absoluteFolder(folder);
    std::lock_guard lock(mutex_);
    writablePath_ = path;
    // Makes the next getWritablePath create the new folder; nothing is created here.
    writablePathReady_ = false;
}

}  // namespace engine
