#include "envelopes/enveloperuntally.h"
#include "printing/textrules.h"

namespace mq {

void EnvelopeRunTally::add(EnvelopeOutcome outcome, const QString &company, int row)
{
    if (outcome == EnvelopeOutcome::Printed) {
        ++printed_;
        return;
    }
    if (++skippedCount_ > kNamedAtMost)
        return;
    const QString name = trimBlanks(company);
    const QString reason = outcome == EnvelopeOutcome::NothingToPrint ? QStringLiteral("没有可打印的内容")
                                                                      : QStringLiteral("内容超出可打印范围");
    skipped_ << QStringLiteral("%1（%2）").arg(name.isEmpty() ? QStringLiteral("第 %1 行").arg(row) : name, reason);
}

QString EnvelopeRunTally::endMessage() const
{
    if (skippedCount_ == 0)
        return QStringLiteral("打印结束，按确定后退出！");
    QString named = skipped_.join(QStringLiteral("、"));
    if (skippedCount_ > kNamedAtMost)
        named += QStringLiteral("等");
    return QStringLiteral("打印结束，共打印 %1 个信封；跳过 %2 个：%3。按确定后退出！")
        .arg(printed_)
        .arg(skippedCount_)
        .arg(named);
}

} // namespace mq
