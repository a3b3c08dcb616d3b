// Runs a fuzz target without libFuzzer, as a test: every seed file, then a
// fixed number of inputs mutated from the seeds by a generator with a fixed
// seed, so that every run feeds the same inputs and a failure repeats.
//
//   fuzz_<name> [-runs=N] [-max_len=N] [-dict=file] [-seed=N] file-or-dir...
//
// A target reports a broken invariant by aborting or trapping; the input that
// did it is printed in hex before the program ends.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// The target's entry point, linked in from the fuzz target and called once for each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Weak, so a target without an initializer still links; main calls it only when its address is not
// null.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

using Bytes = std::vector<uint8_t>;

// The input under test and its running number, read by the signal handler to print what failed. It
// is null between runs, so a crash outside a run prints only the header line.
const Bytes *current = nullptr;
size_t currentIndex = 0;

// Uses write(2) rather than stdio so the signal handler can call it; the result is dropped since
// nothing useful can be done about a failed write there.
void writeText(const char *text)
{
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Async-signal-safe: the input is printed with write(2) only.
void reportInput(int signal)
{
    char line[64];
    std::snprintf(line, sizeof line, "\ninput %zu failed (signal %d), hex:\n", currentIndex, signal);
    writeText(line);
    if (current) {
        static const char digits[] = "0123456789abcdef";
        // Each byte becomes two hex digits and a separator, with a newline after every 32nd: a
        // 40-byte input prints one line of 32 pairs and one of 8.
        for (size_t i = 0; i < current->size(); ++i) {
            const char pair[3] = {digits[(*current)[i] >> 4], digits[(*current)[i] & 15], (i % 32 == 31) ? '\n' : ' '};
            ssize_t ignored = ::write(STDERR_FILENO, pair, 3);
            (void)ignored;
        }
    }
    writeText("\n");
    // Restores the default action and raises the signal again, so the process still ends by that
    // signal and the test runner sees it as a crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool readFile(const std::filesystem::path &path, Bytes &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Reads the file as raw bytes; an empty file gives an empty vector and still counts as read.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Returns -1 for any non-hex character, which readDictionary uses to treat a malformed \x escape
// as plain text.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// libFuzzer's dictionary format: one quoted token a line, optionally named
// (name="token"), with \\, \" and \xNN escapes; # starts a comment.
std::vector<Bytes> readDictionary(const std::string &path)
{
    std::vector<Bytes> tokens;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        // The first and last quote on the line bound the token; a line with a single quote has
        // close equal to open and is skipped.
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        Bytes token;
        for (size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close) {
                if (line[i + 1] == 'x' && i + 3 < close && hexValue(line[i + 2]) >= 0 && hexValue(line[i + 3]) >= 0) {
                    token.push_back(uint8_t(hexValue(line[i + 2]) << 4 | hexValue(line[i + 3])));
                    i += 3;
                    continue;
                }
                ++i;
            }
            token.push_back(uint8_t(line[i]));
        }
        // Empty tokens are dropped, since inserting one would change nothing.
        if (!token.empty())
            tokens.push_back(token);
    }
    return tokens;
}

class Mutator
{
public:
    Mutator(unsigned seed, const std::vector<Bytes> &seeds, const std::vector<Bytes> &dictionary, size_t maxLen)
        : random(seed), seeds(seeds), dictionary(dictionary), maxLen(maxLen)
    {
    }

    // Starts from a random seed, or with no seeds from 0 to 256 random bytes, then applies 1 to 4
    // mutations and cuts the result to maxLen.
    Bytes next()
    {
        Bytes data;
        if (seeds.empty()) {
            // Random bytes of a random length to start from.
            data.resize(pick(257));
            for (uint8_t &b : data)
                b = uint8_t(pick(256));
        } else {
            data = seeds[pick(seeds.size())];
        }
        const size_t steps = 1 + pick(4);
        for (size_t s = 0; s < steps; ++s)
            mutate(data);
        if (data.size() > maxLen)
            data.resize(maxLen);
        return data;
    }

private:
    // Gives 0 to n-1 uniformly; for n of 0 it returns 0 without drawing, as for an empty input.
    size_t pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(random) : 0; }
    uint8_t byte()
    {
        static const uint8_t interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x10, 0x20, '<', '>', '"', '/', '&'};
        // Half the time a uniform byte, otherwise one of the twelve listed boundary values and XML
        // punctuation characters.
        return pick(2) ? uint8_t(pick(256)) : interesting[pick(sizeof interesting)];
    }

    void mutate(Bytes &data)
    {
        // Ranges over 0 to size inclusive, so an insertion can append and a cut can keep every
        // byte.
        const size_t at = pick(data.size() + 1);
        switch (pick(8)) {
        case 0: // flip a bit
            if (!data.empty())
                data[pick(data.size())] ^= uint8_t(1u << pick(8));
            break;
        case 1: // set a byte
            if (!data.empty())
                data[pick(data.size())] = byte();
            break;
        case 2: { // insert bytes
            const size_t n = 1 + pick(8);
            for (size_t i = 0; i < n; ++i)
                data.insert(data.begin() + long(at), byte());
            break;
        }
        case 3: { // erase a range
            // Clamped to the bytes after at: with size 10 and at 8, at most 2 bytes go; with at
            // equal to size, none.
            const size_t n = std::min(data.size() - std::min(at, data.size()), 1 + pick(16));
            data.erase(data.begin() + long(at), data.begin() + long(at + n));
            break;
        }
        case 4: { // repeat a range
            if (data.empty())
                break;
            const size_t from = pick(data.size());
            const size_t n = std::min(data.size() - from, 1 + pick(64));
            // Copied out first, because inserting a range of data into data itself would use
            // iterators the insertion invalidates.
            const Bytes chunk(data.begin() + long(from), data.begin() + long(from + n));
            data.insert(data.begin() + long(at), chunk.begin(), chunk.end());
            break;
        }
        case 5: { // splice in part of another seed
            if (seeds.empty())
                break;
            const Bytes &other = seeds[pick(seeds.size())];
            const size_t from = pick(other.size() + 1);
            // The start may equal the other seed's size and pick(128) may give 0, so a splice can
            // insert nothing.
            const size_t n = std::min(other.size() - from, pick(128));
            data.insert(data.begin() + long(at), other.begin() + long(from), other.begin() + long(from + n));
            break;
        }
        case 6: // insert a dictionary token
            if (!dictionary.empty()) {
                const Bytes &token = dictionary[pick(dictionary.size())];
                data.insert(data.begin() + long(at), token.begin(), token.end());
            }
            break;
        default: // cut the end off
            // at never exceeds the size, so this only shortens, possibly to empty.
            data.resize(at);
            break;
        }
    }

    // Seeded with a fixed value, so equal seed, seeds and dictionary give the same inputs. seeds
    // and dictionary are references; main keeps both alive while the mutator runs.
    std::mt19937 random;
    const std::vector<Bytes> &seeds;
    const std::vector<Bytes> &dictionary;
    size_t maxLen;
};

void run(const Bytes &data, size_t index)
{
    current = &data;
    currentIndex = index;
    // An empty vector may return a null data(), so an empty literal supplies a non-null pointer
    // with size 0.
    LLVMFuzzerTestOneInput(data.empty() ? reinterpret_cast<const uint8_t *>("") : data.data(), data.size());
    // Cleared after a normal return so a later signal does not print an input that already passed.
    current = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // Defaults: 3000 mutated inputs of at most 4096 bytes, generator seed 1.
    size_t runs = 3000;
    size_t maxLen = 4096;
    unsigned seed = 1;
    std::string dictionaryPath;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // rfind with position 0 matches only at the start, making this a prefix test. strtoul
        // gives 0 for a non-number, so -runs=abc runs no mutated inputs.
        if (arg.rfind("-runs=", 0) == 0)
            runs = std::strtoul(arg.c_str() + 6, nullptr, 10);
        else if (arg.rfind("-max_len=", 0) == 0)
            maxLen = std::strtoul(arg.c_str() + 9, nullptr, 10);
        else if (arg.rfind("-seed=", 0) == 0)
            seed = unsigned(std::strtoul(arg.c_str() + 6, nullptr, 10));
        else if (arg.rfind("-dict=", 0) == 0)
            dictionaryPath = arg.substr(6);
        else if (!arg.empty() && arg[0] == '-')
            std::fprintf(stderr, "ignored option %s\n", arg.c_str());
        else
            inputs.emplace_back(arg);
    }

    // Installed before the initializer, so a crash during setup is reported as well, with index 0
    // and no input.
    for (int s : {SIGABRT, SIGSEGV, SIGILL, SIGFPE, SIGBUS})
        std::signal(s, reportInput);
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    // Sorted, so that the inputs and their order are the same on every machine.
    std::vector<std::filesystem::path> files;
    for (const auto &input : inputs) {
        if (std::filesystem::is_directory(input)) {
            // Only a directory's top level is read; subdirectories are skipped.
            for (const auto &entry : std::filesystem::directory_iterator(input)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
        } else {
            files.push_back(input);
        }
    }
    // Sorting fixes both the run order and the seed indexes the mutator picks from.
    std::sort(files.begin(), files.end());

    std::vector<Bytes> seeds;
    for (const auto &file : files) {
        Bytes data;
        // An unreadable file stops the program with status 1 before any input runs.
        if (!readFile(file, data)) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        seeds.push_back(data);
    }

    size_t index = 0;
    for (const Bytes &data : seeds)
        run(data, index++);
    // The empty input always runs once, after the seeds and before the mutations.
    run(Bytes(), index++);

    const std::vector<Bytes> dictionary = dictionaryPath.empty() ? std::vector<Bytes>() : readDictionary(dictionaryPath);
    Mutator mutator(seed, seeds, dictionary, maxLen);
    for (size_t i = 0; i < runs; ++i)
        run(mutator.next(), index++);

    // index counts every run: the seeds, the empty input and the mutated inputs.
    std::printf("ran %zu inputs: %zu seeds, the empty input and %zu mutated ones\n", index, seeds.size(), runs);
    return 0;
}
