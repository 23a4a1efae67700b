// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
// Any UTF-16 text as a registry path: the pieces that SplitPath gives put the path together again,
// the root handle is one of the table's or 0, and reading it from an empty registry gives nothing,
// leaves no key open and makes at most the one refused open for an unknown root.
#include "fuzz_input.h"
#include "memoryregistry.h"
#include "recordingregistry.h"
#include "registry.h"
#include "registry_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::u16string path = input.text16(input.remaining());
    const std::u16string_view trimmed = registry::trimBlanks(path);
    const registry::PathParts parts = registry::SplitPath(path);

    FUZZ_CHECK(parts.root == 0 || (parts.root >= 0x80000000 && parts.root <= 0x80000006));
    FUZZ_CHECK(parts.root == registry::GetRootKey(trimmed));
    FUZZ_CHECK(parts.valueName.find(u'\\') == std::u16string::npos);
    const std::size_t firstBackslash = trimmed.find(u'\\');
    if (firstBackslash == std::u16string_view::npos) {
        FUZZ_CHECK(parts.subKey.empty() && parts.valueName.empty());
    } else {
        const std::u16string_view rest = trimmed.substr(firstBackslash + 1);
        const bool hasValueName = rest.find(u'\\') != std::u16string_view::npos;
        FUZZ_CHECK(hasValueName ? parts.subKey + u'\\' + parts.valueName == rest : (parts.subKey == rest && parts.valueName.empty()));
    }

    registry::MemoryRegistry empty;
    RecordingRegistry recording(empty);
    FUZZ_CHECK(registry::Registry(path, recording).index() == 0);
    FUZZ_CHECK(recording.openKeys.empty());
    if (parts.root == 0) // refused at the first open
        FUZZ_CHECK(recording.calls.size() <= 1);
    return 0;
}
