// Scene layouts: the reader accepts only what the writer writes, and the writer's bytes read back to the
// same tree.
#include "FuzzSupport.h"
#include "engine/formats/CsbFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto tree = engine::CsbFile::decode(fuzz_support::asText(data, size));
    if (!tree)
        return 0;
    std::string error;
    const std::string written = engine::CsbFile::encode(*tree, &error);
    if (written.empty())
        fuzz_support::finding("the writer refuses a tree the reader accepted");
    const auto reread = engine::CsbFile::decode(written);
    if (!reread || !(*reread == *tree))
        fuzz_support::finding("a written layout does not read back to the same tree");
    return 0;
}
