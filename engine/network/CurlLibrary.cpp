#include "engine/network/CurlLibrary.h"

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The soname the system's libcurl has carried since 7.16; a fixed name, searched where the loader
// searches for any library the program links.
constexpr const char* kLibraryName = "libcurl.so.4";

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        log("HttpClient: %s has no %s", kLibraryName, name);
    return function != nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    static CurlLibrary* const library = [] {
        auto* loaded = new CurlLibrary();
        if (loaded->load())
            return loaded;
        delete loaded;
        return static_cast<CurlLibrary*>(nullptr);
    }();
    return library;
}

// The library stays loaded for the rest of the run: TLS libraries do not all unload cleanly.
bool CurlLibrary::load() {
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        log("HttpClient: cannot load %s (%s); every request fails", kLibraryName, dlerror());
        return false;
    }
    const bool resolved = resolve(library, "curl_global_init", globalInit_) &&
                          resolve(library, "curl_easy_init", easyInit) &&
                          resolve(library, "curl_easy_setopt", easySetopt) &&
                          resolve(library, "curl_easy_perform", easyPerform) &&
                          resolve(library, "curl_easy_getinfo", easyGetinfo) &&
                          resolve(library, "curl_easy_cleanup", easyCleanup) &&
                          resolve(library, "curl_easy_strerror", easyStrerror) &&
                          resolve(library, "curl_slist_append", slistAppend) &&
                          resolve(library, "curl_slist_free_all", slistFreeAll);
    if (!resolved || globalInit_(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log("HttpClient: %s could not be set up; every request fails", kLibraryName);
        dlclose(library);
        return false;
    }
    return true;
}

}  // namespace engine
