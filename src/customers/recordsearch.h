#pragma once
#include <QString>

namespace mq {

class View;

// Re-queries a view by the text of one field. The text is always bound as a
// parameter; in the pattern searches its %, _ and \ match only themselves.
// Letters compare without regard to case. Each call makes the first found row
// current and returns whether a row was found.
class RecordSearch {
public:
    // The field holds the text anywhere.
    static bool contains(View &view, const QString &field, const QString &text);
    // The field ends with the text.
    static bool endsWith(View &view, const QString &field, const QString &text);
    // The field equals the text, letter case aside (how the store compares names).
    static bool equalsIgnoringCase(View &view, const QString &field, const QString &text);

private:
    static bool like(View &view, const QString &field, const QString &pattern);
};

} // namespace mq
