// The toolkit's string tables: a file of a language folder is read whole or left out whole, and every
// id it gives reads back a text, or the id itself when the table has none.
// Seeds: assets/localisation/*/*.xml
// Smoke mutations: 5000

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/resources.h"
#include "fuzz/support/fuzz_support.h"
#include "toolkit/localisationkit/localisation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    using LocalisationKit::Localisation;
    fuzz::QuietEngine();
    // The tables are read from an asset folder, as the game reads them.
    static const fs::path root = [] {
        const fs::path made = fs::temp_directory_path() / ("arcade-fuzz-strings-" + std::to_string(getpid()));
        fs::create_directories(made / "localisation" / "xx");
        engine::Resources::SetAssetRoot(made);
        return made;
    }();
    std::ofstream(root / "localisation" / "xx" / "table.xml", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Localisation::Reset();
    Localisation::SetDefaultLanguageCode("xx");
    const Localisation::LocalisedLanguage& table = Localisation::Language("xx");
    for (const auto& [id, text] : table.stringById) FUZZ_CHECK(Localisation::GetString(id, "xx") == text);
    if (!table.stringById.contains("no such id"))
        FUZZ_CHECK(Localisation::GetString("no such id", "yy") == "no such id");
    return 0;
}
