#include "envelopes/enveloperuntally.h"
#include "printing/textrules.h"
#include "ui/runplace.h"

namespace mq {

namespace {

// A skipped envelope by its company, cut short, or by its row where that is empty.
QString envelopeName(const QString &company, int row)
{
    const QString name = trimBlanks(company);
    if (name.isEmpty())
        return QStringLiteral("第 %1 行").arg(row);
    return cutShort(name, EnvelopeRunTally::kNameCharsAtMost);
}

} // namespace

void EnvelopeRunTally::add(EnvelopeOutcome outcome, const QString &company, int row)
{
    if (outcome == EnvelopeOutcome::Printed) {
        ++printed_;
        return;
    }
    if (++skippedCount_ > kNamedAtMost)
        return;
    const QString reason = outcome == EnvelopeOutcome::NothingToPrint ? QStringLiteral("没有可打印的内容")
                                                                      : QStringLiteral("内容超出可打印范围");
    skipped_ << QStringLiteral("%1（%2）").arg(envelopeName(company, row), reason);
}

void EnvelopeRunTally::stopAt(const QString &company, int row, int notReached)
{
    stoppedAt_ = runStopPlace(company, row);
    notReached_ = notReached;
}

QString EnvelopeRunTally::endMessage() const
{
    if (skippedCount_ == 0 && stoppedAt_.isEmpty())
        return QStringLiteral("打印结束，按确定后退出！");
    QString named = skipped_.join(QStringLiteral("、"));
    if (skippedCount_ > kNamedAtMost)
        named += QStringLiteral("及另外 %1 个").arg(skippedCount_ - kNamedAtMost);
    const QString skipped = QStringLiteral("跳过 %1 个：%2").arg(skippedCount_).arg(named);
    if (stoppedAt_.isEmpty())
        return QStringLiteral("打印结束，共打印 %1 个信封；%2。按确定后退出！").arg(printed_).arg(skipped);
    return QStringLiteral("打印已停止，共打印 %1 个信封；%2在%3处停止，还有 %4 个没有打印。按确定后退出！")
        .arg(printed_)
        .arg(skippedCount_ > 0 ? skipped + QStringLiteral("；") : QString(), stoppedAt_)
        .arg(notReached_);
}

} // namespace mq
