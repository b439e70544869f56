/*
 * Holds each way of making a page policy to a full row of expected fields, so a policy that sets a
 * field it should leave alone fails just like one that misses a field.
 */
#include "printing/pagepolicy.h"
#include <QTest>

using namespace mq;

// Stands outside any namespace, as the macro requires, and before the first column of this type.
Q_DECLARE_METATYPE(mq::PagePolicy)

class TestPagePolicy : public QObject {
    Q_OBJECT

private slots:
    // What each kind of print asks of the paper and how its page and job end.
    void policies_data()
    {
        QTest::addColumn<PagePolicy>("policy");
        QTest::addColumn<QString>("paperForm");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("newPage");
        QTest::addColumn<bool>("endDoc");
        QTest::newRow("page in the open job") << pageInOpenJob() << "" << 0.0 << 0.0 << true << false;
        QTest::newRow("job of its own") << jobOfItsOwn() << "" << 0.0 << 0.0 << false << true;
        // The width comes first; the two numbers differ, so swapped arguments would fail.
        QTest::newRow("sized job") << sizedJob(12472, 7937) << "" << 12472.0 << 7937.0 << false << true;
        // The one policy here with both newPage and endDoc set; the others set one of the two.
        QTest::newRow("paper form") << paperFormJob(QStringLiteral("申通快递")) << "申通快递" << 0.0 << 0.0 << true
                                    << true;
    }
    void policies()
    {
        QFETCH(PagePolicy, policy);
        QFETCH(QString, paperForm);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, newPage);
        QFETCH(bool, endDoc);
        QCOMPARE(policy.paperForm, paperForm);
        QCOMPARE(policy.width, width);
        QCOMPARE(policy.height, height);
        QCOMPARE(policy.newPage, newPage);
        QCOMPARE(policy.endDoc, endDoc);
    }
};

QTEST_GUILESS_MAIN(TestPagePolicy)
#include "test_pagepolicy.moc"
