// Nearly every change of random bytes breaks the syntax of XML or JSON. Half of the mutations therefore change only a
// number or a flag, which takes the fuzzer past the parser and into the code that uses the values.

#include <array>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::array oddNumbers{"0", "-1", "1", "2", "5", "9", "17", "100", "2147483647", "-2147483648", "1e39"};

struct Value {
    std::size_t start;
    std::size_t length;
};

std::vector<Value> valuesIn(std::string_view text) {
    std::vector<Value> values;
    for (std::size_t start = 1; start < text.size(); ++start) {
        if (std::string_view(">:,[").find(text[start - 1]) != text.npos) {
            const std::string_view word = text.substr(start, text.find_first_of("<,]}", start) - start);
            if (word == "true" || word == "false" ||
                (!word.empty() && word.find_first_not_of("-.0123456789e") == word.npos)) {
                values.push_back({start, word.size()});
            }
        }
    }
    return values;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(bytes, size);
    const std::vector<Value> values = random() % 2 == 0 ? valuesIn(text) : std::vector<Value>{};
    if (values.empty()) {
        return LLVMFuzzerMutate(bytes, size, maxSize);
    }
    const auto [start, length] = values[random() % values.size()];
    const char* number = oddNumbers.at(random() % oddNumbers.size());
    text.replace(start, length, text[start] == 't' ? "false" : text[start] == 'f' ? "true" : number);
    return text.copy(bytes, maxSize);
}
