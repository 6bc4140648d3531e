// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Bytes as a kept tape's file: reading never crashes, and a file that reads
// is written back as one that reads as the same cells, every double to the
// bit, and is then written the same way again.
#include "tapefile.h"
#include "testfiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    const KeptTapeReading reading = readKeptTape(file);
    if (reading.status != KeptTapeReading::Read) {
        if (!reading.rows.isEmpty())
            fail("rows from a file that did not read");
        return 0;
    }
    const QByteArray written = keptTapeFile(KeptRows(reading.rows));
    const KeptTapeReading again = readKeptTape(written);
    if (again.status != KeptTapeReading::Read)
        fail("a written tape does not read");
    if (again.rows.size() != reading.rows.size())
        fail("a written tape reads as another number of rows");
    for (int r = 0; r < again.rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            if (!TestSupport::sameCell(again.rows.at(r).cells[c], reading.rows.at(r).cells[c]))
                fail("a written tape reads as other cells");
        }
    }
    if (keptTapeFile(KeptRows(again.rows)) != written)
        fail("a tape is written another way the second time");
    return 0;
}
