// Bytes → the words of a command line (split at NUL bytes) → the flag parser: every input must
// parse or give an error, never crash, hang or leave both unset.
#include "app/CommandLine.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words = {"nightlatch"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty() && words.size() < 64)
        words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string error;
    const auto cl = nl::parseCommandLine(static_cast<int>(words.size()), argv.data(), error);
    if (cl.has_value() == !error.empty())
        std::abort(); // a result must be a command line or an error, not both or neither
    return 0;
}
