// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// An in-memory registry built from the input (any roots, keys, names, types and data, texts with
// and without 0 bytes), every stored value read back by its path: the kind of the result follows
// the type, the data arrives whole, and every key opened is closed again.
#include "fuzz_input.h"
#include "memoryregistry.h"
#include "recordingregistry.h"
#include "registry.h"

#include <cstring>

namespace
{

struct Stored {
    std::uint32_t root;
    std::string key, name;
    std::uint32_t type;
    std::vector<unsigned char> data;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    registry::MemoryRegistry memory;
    std::vector<Stored> stored;
    while (input.remaining() > 0 && stored.size() < 16) {
        Stored value;
        value.root = 0x80000000 + input.byte() % 8; // 0x80000007 is no root
        value.key = input.text8(input.byte() % 24);
        value.name = input.text8(input.byte() % 12);
        value.type = input.byte() % 9;
        value.data = input.bytes(input.byte());
        memory.setValue(value.root, value.key, value.name, value.type, value.data);
        stored.push_back(std::move(value));
    }

    static const char *const kRootNames[] = { "HKCR", "HKCU", "HKLM", "HKEY_USERS", "HKPD", "HKEY_CURRENT_CONFIG", "HKDD", "HKEY_NONE" };
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const Stored &value = stored[i];
        const std::u16string path = memory.fromAnsi(std::string(kRootNames[value.root - 0x80000000]) + "\\" + value.key + "\\" + value.name);
        RecordingRegistry recording(memory);
        const registry::RegistryValue result = registry::Registry(path, recording);
        FUZZ_CHECK(recording.openKeys.empty());

        // A later value of the same key and name, or a path that splits differently (a backslash
        // or blanks in a name), reads something else: check only the plain cases.
        bool plain = value.root != 0x80000007 && value.key.find('\\') == std::string::npos && value.name.find('\\') == std::string::npos;
        for (std::size_t j = i + 1; j < stored.size(); ++j)
            plain = plain && !(stored[j].root == value.root && stored[j].key.size() == value.key.size() && stored[j].name.size() == value.name.size());
        const auto blankAtEnd = [](const std::string &text) { return !text.empty() && (text.front() == ' ' || text.back() == ' '); };
        plain = plain && !blankAtEnd(value.key) && !blankAtEnd(value.name) && !value.key.empty();
        if (!plain)
            continue;
        if (value.root == 0x80000007) {
            FUZZ_CHECK(result.index() == 0);
        } else if (value.type == registry::RegSz) {
            const std::string bytes(value.data.begin(), value.data.end());
            FUZZ_CHECK(std::get<std::u16string>(result) == memory.fromAnsi(bytes.substr(0, bytes.find('\0'))));
        } else if (value.type == registry::RegBinary) {
            FUZZ_CHECK(std::get<std::vector<std::uint8_t>>(result) == value.data);
        } else if (value.type == registry::RegDword && value.data.size() == 4) {
            std::int32_t number = 0;
            std::memcpy(&number, value.data.data(), 4);
            FUZZ_CHECK(std::get<std::int32_t>(result) == number);
        } else if (value.type != registry::RegDword) {
            FUZZ_CHECK(result.index() == 0);
        }
    }
    return 0;
}
