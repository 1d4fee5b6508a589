#pragma once
// Walks the chunks of a PNG and the segments of a JPEG before any decoder sees the bytes, refusing
// the shapes the packaged decoder mishandles: a chunk or segment longer than the data that holds it,
// an empty first IDAT (the decoder copies it from a null buffer), a huffman table whose sixteen code
// counts add up to more than 256 (the decoder writes past its tables), and a scan that uses a huffman
// table no segment before it defined (the decoder indexes with whatever its memory holds).

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// True when the bytes are not PNG or JPEG (the decoder refuses those itself) or when their structure
// holds none of the shapes above; false with the reason in *error otherwise.
bool CheckImageStructure(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace engine
