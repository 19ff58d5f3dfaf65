// The settings store: any file opens (a damaged one is set aside), and after a set and a flush the
// store reopens with the value and nothing set aside.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    engine::FileUtils::getInstance()->setWritablePath(fuzz_support::scratchFolder());
    const std::string file =
        fuzz_support::writeScratchFile(engine::UserDefault::kFileName, fuzz_support::asText(data, size));
    std::error_code ignored;
    fs::remove(file + ".broken", ignored);
    engine::UserDefault::destroyInstance();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    (void)store->getIntegerForKey("GMSession");
    (void)store->getStringForKey("LANGUAGE");
    store->setIntegerForKey("fuzzed", 7);
    if (!store->flush())
        fuzz_support::finding("the store cannot be flushed");
    fs::remove(file + ".broken", ignored);
    engine::UserDefault::destroyInstance();
    store = engine::UserDefault::getInstance();
    if (store->getIntegerForKey("fuzzed") != 7 || fs::exists(file + ".broken"))
        fuzz_support::finding("a flushed store does not reopen whole");
    engine::UserDefault::destroyInstance();
    return 0;
}
