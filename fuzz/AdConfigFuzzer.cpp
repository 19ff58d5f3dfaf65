// The ad configuration: any text gives a map of ads (possibly empty) without a crash, however deep it nests.
#include "FuzzSupport.h"
#include "services/AdConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::scratchFolder();
    const auto ads = AdConfigReader::read(std::string(fuzz_support::asText(data, size)));
    for (const auto& [name, entry] : ads) {
        if (entry.type < kAdTypeBanner || entry.type >= kAdTypeCount)
            fuzz_support::finding("an ad type out of range");
    }
    return 0;
}
