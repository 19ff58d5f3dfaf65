// Build settings: any settings file and any override file load or are refused, and every getter
// answers within its type.
#include "FuzzSupport.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileUtils.h"

// Getter results are discarded: this harness makes no checks of its own, so an input fails only by
// crashing or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::FileUtils::getInstance()->setResourceRoot(fuzz_support::scratchFolder());
    const std::string_view text = fuzz_support::asText(data, size);
    // The same bytes serve as both the settings file and the override file.
    fuzz_support::writeScratchFile(engine::BuildSettings::kFileName, text);
    const std::string overrides = fuzz_support::writeScratchFile("override.json", text);
    // The instance outlives a single input, so it is dropped to start each one afresh.
    engine::BuildSettings::destroyInstance();
    engine::BuildSettings* settings = engine::BuildSettings::getInstance();
    settings->load();
    settings->loadOverrides(overrides);
    // Plain, dotted, empty and lone-dot keys are each asked for as every type, whatever the input
    // holds.
    for (const char* key : {"app.title", "http.connectTimeoutSeconds", "textureKey", "a.b.c", "", "."}) {
        (void)settings->getString(key);
        (void)settings->getInt(key);
        (void)settings->getFloat(key);
        (void)settings->getBool(key);
        (void)settings->getStringList(key);
        (void)settings->getUnsignedList(key);
    }
    engine::BuildSettings::destroyInstance();
    return 0;
}
