#include "customers/recordsearch.h"
#include "records/tableset.h"
#include "records/view.h"
#include "printing/textrules.h"

namespace mq {

bool RecordSearch::like(View &view, const QString &field, const QString &pattern)
{
    // SQLite's LIKE ignores the case of letters; a field without a value reads as
    // the empty text, which every search text of blanks alone finds.
    view.query(QStringLiteral("COALESCE(%1, '') LIKE ? ESCAPE '\\'").arg(sqlName(field)), {pattern});
    return !view.isEmpty();
}

bool RecordSearch::contains(View &view, const QString &field, const QString &text)
{
    return like(view, field, QLatin1Char('%') + likeEscape(text) + QLatin1Char('%'));
}

bool RecordSearch::endsWith(View &view, const QString &field, const QString &text)
{
    return like(view, field, QLatin1Char('%') + likeEscape(text));
}

bool RecordSearch::equalsIgnoringCase(View &view, const QString &field, const QString &text)
{
    view.query(sqlName(field) + QStringLiteral(" = ? COLLATE NOCASE"), {text});
    return !view.isEmpty();
}

} // namespace mq
