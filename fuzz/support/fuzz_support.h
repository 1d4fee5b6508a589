#pragma once
// What the fuzz targets share: the input read as text, a quiet engine to run a reader in, and a check
// that ends the run with a message, so that libFuzzer keeps the input that broke a reader's promise.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {
class Runtime;
}

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The log off, an empty store in memory and a phone-sized screen; done once, later calls do nothing.
void QuietEngine();
// A headless runtime on an empty scene, for readers that fill scene objects; made on first use.
engine::Runtime& EmptyWorld();

[[noreturn]] void Fail(const char* what, const char* file, int line);

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::fuzz::Fail(#condition, __FILE__, __LINE__))
