#include "CompiledFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace zelor::test {

namespace {

constexpr std::string_view Marker = "$$$ZORIZED$$$";

void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The 56 zero bytes of the size table followed by the marker. Built at its full
// size: inserting the marker after 56 bytes trips a false out-of-bounds warning
// of GCC 12 at -O2.
std::vector<std::uint8_t> EmptyHeader() {
    std::vector<std::uint8_t> header(56 + Marker.size());
    std::copy(Marker.begin(), Marker.end(), header.begin() + 56);
    return header;
}

}  // namespace

std::vector<std::uint8_t> CompiledFileBytes(const std::vector<std::string>& words) {
    std::vector<std::uint8_t> file = EmptyHeader();
    for (std::size_t length = 2; length <= 15; ++length) {
        std::vector<std::string> entries;
        for (const std::string& word : words) {
            if (word.size() != length) continue;
            std::string key = word;
            std::sort(key.begin(), key.end());
            entries.push_back(key + word);
        }
        std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
            return a.compare(0, length, b, 0, length) < 0;
        });
        PutInt32(file, 4 * (length - 2), static_cast<std::uint32_t>(2 * length * entries.size()));
        for (const std::string& entry : entries) {
            for (const char c : entry)
                file.push_back(static_cast<std::uint8_t>(c + 101));
        }
    }
    return file;
}

std::vector<std::uint8_t> LiteralExchangeSort(std::vector<std::uint8_t> entries,
                                              std::size_t entryBytes, std::size_t keyBytes) {
    const std::size_t m = entries.size() / entryBytes;
    const auto at = [&](std::size_t i) { return entries.data() + i * entryBytes; };
    for (std::size_t p = 0; p + 1 < m; ++p) {
        for (std::size_t q = p + 1; q < m; ++q) {
            if (std::memcmp(at(q), at(p), keyBytes) < 0) {
                std::swap_ranges(at(p), at(p) + entryBytes, at(q));
            }
        }
    }
    return entries;
}

std::vector<std::uint8_t> ReferenceCompile(std::string_view text) {
    std::vector<std::uint8_t> file = EmptyHeader();
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    for (std::size_t n = 2; n <= 15; ++n) {
        std::vector<std::uint8_t> entries;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t start = i;
            while (i < text.size() && capital(text[i]))
                ++i;
            if (i - start == n) {
                std::string entry(text.substr(start, n));
                std::sort(entry.begin(), entry.end());
                entry += text.substr(start, n);
                for (const char c : entry)
                    entries.push_back(static_cast<std::uint8_t>(c + 101));
            }
            if (i == start) ++i;
        }
        PutInt32(file, 4 * (n - 2), static_cast<std::uint32_t>(entries.size()));
        const auto sorted = LiteralExchangeSort(entries, 2 * n, n);
        file.insert(file.end(), sorted.begin(), sorted.end());
    }
    return file;
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("zelor-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zelor::test
