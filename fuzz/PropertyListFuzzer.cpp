// XML property lists (sheets, particles, the remote game info, the settings store): any bytes parse or
// are refused without a crash, and what parses writes out in a form that reads back to the same text.
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::scratchFolder();
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string error;
    const auto parsed = files->parsePropertyList(reinterpret_cast<const char*>(data), size, error);
    if (!parsed)
        return 0;
    const std::string written = files->serializePropertyList(*parsed);
    const auto reread = files->parsePropertyList(written.data(), written.size(), error);
    if (!reread)
        fuzz_support::finding("a written property list does not read back");
    if (files->serializePropertyList(*reread) != written)
        fuzz_support::finding("a property list changes on its way through the writer");
    return 0;
}
