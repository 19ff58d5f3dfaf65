#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every harness shares: a private scratch folder for the file-based readers, and a quiet log (a
// harness runs millions of inputs; their log lines would drown the fuzzer's own output).
namespace fuzz_support {

// The scratch folder of this process, created and quieted on first use; ends in '/'.
const std::string& scratchFolder();
// Writes `bytes` to `name` inside the scratch folder; returns the full path.
std::string writeScratchFile(const std::string& name, std::string_view bytes);
// The input as text.
inline std::string_view asText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// Ends the run with a finding: libFuzzer keeps the input that got here.
[[noreturn]] void finding(const char* what);

}  // namespace fuzz_support
