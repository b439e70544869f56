#include "customers/mandarininitials.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace mq {

namespace {

// A run of code points from `first` on: one letter each, '.' for no reading.
struct MandarinRun {
    char32_t first;
    std::string_view letters;
};

#include "customers/mandarininitials.inc"

} // namespace

char MandarinInitials::of(char32_t codePoint)
{
    // The last run that begins at or before the code point.
    const auto after = std::upper_bound(std::begin(kRuns), std::end(kRuns), codePoint,
                                        [](char32_t c, const MandarinRun &r) { return c < r.first; });
    if (after == std::begin(kRuns))
        return 0;
    const MandarinRun &run = *std::prev(after);
    const char32_t offset = codePoint - run.first;
    if (offset >= run.letters.size() || run.letters[offset] == '.')
        return 0;
    return run.letters[offset];
}

const char *MandarinInitials::version()
{
    return kReadingsVersion;
}

} // namespace mq
