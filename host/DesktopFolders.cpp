/*
 * Works out the settings folder from the environment on each call, without creating it.
 */
#include "host/DesktopFolders.h"

#include <cstdlib>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // Building a string from a null pointer is undefined, so an unset variable becomes an empty
    // one.
    return value ? value : "";
}

std::string withTrailingSlash(std::string folder) {
    // An empty folder would become "/", so callers check for empty first.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

std::string DesktopFolders::configFolder() {
    const std::string configHome = environment("XDG_CONFIG_HOME");
    // Relative values are invalid by the XDG rules and must be ignored.
    if (!configHome.empty() && configHome.front() == '/')
        return withTrailingSlash(configHome) + kProgramFolder;
    const std::string home = environment("HOME");
    if (home.empty())
        return "";
    return withTrailingSlash(home) + ".config/" + kProgramFolder;
}
