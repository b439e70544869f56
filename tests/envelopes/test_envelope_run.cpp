#include "envelopes/envelopefixture.h"
#include "envelopes/enveloperuntally.h"
#include "records/databasefiles.h"
#include "waybill/core/printrunready.h"

using namespace mq;
using namespace mq::test;

Q_DECLARE_METATYPE(mq::EnvelopeKind)
Q_DECLARE_METATYPE(mq::EnvelopeOutcome)
Q_DECLARE_METATYPE(mq::MsgResult)

// "连打": one envelope per customer from the current one to the last, each a page of
// the run's one job.
class TestEnvelopeRun : public WindowTest {
    Q_OBJECT

public:
    TestEnvelopeRun() : WindowTest(seedEnvelopeRecords) {}

    void run(EnvelopeKind kind, MsgResult answer = MsgResult::Yes)
    {
        p->scripted().answers.push_back(answer);
        click(*w, QString::fromLatin1(buttonsOf(kind).run));
    }
    // The recipient company of every job, in job order.
    QStringList printedCompanies() const
    {
        QStringList out;
        for (const PrintRecord &r : p->recorder().texts())
            for (const CustomerRow &c : kCustomers)
                if (r.text == c.gsmc)
                    out << r.text;
        return out;
    }

    // The recipient company of each page of the run's job, in page order ("" for a
    // page without one).
    QStringList companyOfEachPage() const
    {
        QStringList out;
        for (const PrintRecord &r : p->recorder().texts()) {
            while (out.size() < r.page)
                out << QString();
            for (const CustomerRow &c : kCustomers)
                if (r.text == c.gsmc)
                    out[r.page - 1] = r.text;
        }
        return out;
    }
    // The texts of each page of the run's job, in page order.
    QList<QStringList> textsOfEachPage() const
    {
        QList<QStringList> out;
        for (const PrintRecord &r : p->recorder().texts()) {
            while (out.size() < r.page)
                out << QStringList();
            out[r.page - 1] << r.text;
        }
        return out;
    }
    int pagesPrinted() const
    {
        int pages = 0;
        for (const PrintRecord &r : p->recorder().records)
            pages += r.kind == PrintRecord::PageStart;
        return pages;
    }

private slots:
    // An envelope that does not print does not end the run: the customers after it
    // print, and the one message at the end counts them and names the skipped one
    // (by its company, or by its row where the company is empty).
    void skippedEnvelopeDoesNotEndTheRun_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("blanked");      // the customer (from 0) whose every field is empty; -1: none
        QTest::addColumn<bool>("onlyOneContact"); // only the second customer has a contact
        QTest::addColumn<QStringList>("answers"); // to the questions about envelopes with lines off them
        QTest::addColumn<bool>("allContacts");    // every customer has a contact (else only the second)
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("standsAt"); // the customer (from 0) the list stands on afterwards
        const QString c0 = kCustomers[0].gsmc, c1 = kCustomers[1].gsmc, c2 = kCustomers[2].gsmc;
        // Without the sender block an all-blank customer leaves nothing to print.
        QTest::newRow("nothing to print")
            << QStringList{"[MyApp]", "text74=0"} << 1 << false << QStringList{} << false << QStringList{c0, c2}
            << QStringLiteral("打印结束，共打印 2 个信封；跳过 1 个：第 2 行（没有可打印的内容）。按确定后退出！")
            << 0;
        // The recipient contact moved off the envelope: only the second envelope has one.
        QTest::newRow("跳过这一个")
            << QStringList{"[MyApp]", "text37=28000"} << -1 << true << QStringList{"跳过这一个"} << false
            << QStringList{c0, c2}
            << QStringLiteral("打印结束，共打印 2 个信封；跳过 1 个：%1（内容超出可打印范围）。按确定后退出！").arg(c1)
            << 0;
        QTest::newRow("仍然打印")
            << QStringList{"[MyApp]", "text37=28000"} << -1 << true << QStringList{"仍然打印"} << false
            << QStringList{c0, c1, c2} << QStringLiteral("打印结束，按确定后退出！")
            << 0;
        // Every envelope has its contact off it.
        const QStringList offAll{"[MyApp]", "text37=28000"};
        QTest::newRow("停止打印 at the first")
            << offAll << -1 << false << QStringList{"停止打印"} << true << QStringList{}
            << QStringLiteral("打印已停止，共打印 0 个信封；在“%1”处停止，还有 3 个没有打印。按确定后退出！").arg(c0)
            << 0;
        QTest::newRow("停止打印 at the second")
            << offAll << -1 << false << QStringList{"仍然打印", "停止打印"} << true << QStringList{c0}
            << QStringLiteral("打印已停止，共打印 1 个信封；在“%1”处停止，还有 2 个没有打印。按确定后退出！").arg(c1)
            << 1;
        QTest::newRow("跳过, then 停止打印")
            << offAll << -1 << false << QStringList{"跳过这一个", "停止打印"} << true << QStringList{}
            << QStringLiteral("打印已停止，共打印 0 个信封；跳过 1 个：%1（内容超出可打印范围）；在“%2”处停止，"
                              "还有 2 个没有打印。按确定后退出！")
                   .arg(c0, c1)
            << 1;
        // One answer for the rest: nobody is asked again.
        QTest::newRow("以后都跳过")
            << offAll << -1 << false << QStringList{"以后都跳过"} << true << QStringList{}
            << QStringLiteral("打印结束，共打印 0 个信封；跳过 3 个：%1（内容超出可打印范围）、%2（内容超出可打印范围）、"
                              "%3（内容超出可打印范围）。按确定后退出！")
                   .arg(c0, c1, c2)
            << 0;
        QTest::newRow("以后都打印") << offAll << -1 << false << QStringList{"以后都打印"} << true
                                    << QStringList{c0, c1, c2} << QStringLiteral("打印结束，按确定后退出！")
                                    << 0;
    }
    void skippedEnvelopeDoesNotEndTheRun()
    {
        QFETCH(QStringList, settings);
        QFETCH(int, blanked);
        QFETCH(bool, onlyOneContact);
        QFETCH(QStringList, answers);
        QFETCH(bool, allContacts);
        QFETCH(QStringList, printed);
        QFETCH(QString, end);
        QFETCH(int, standsAt);
        QList<CustomerRow> customers = kCustomers;
        QStringList postCodes = kPostCodes;
        if (blanked >= 0) {
            customers[blanked] = CustomerRow{};
            postCodes[blanked].clear();
        }
        if (onlyOneContact)
            customers[0].lxr = customers[2].lxr = QString();
        QVERIFY(seedSecondDatabase(folder(), customers, "0", "0", postCodes));
        QVERIFY(writeSettings(*p, settings));
        open("fivetolm");
        p->scripted().shown.clear();
        p->scripted().choiceAnswers.assign(answers.begin(), answers.end());
        p->scripted().answers.push_front(MsgResult::Yes);
        click(*w, QString::fromLatin1(buttonsOf(EnvelopeKind::C5).run));

        // One job, a page per printed envelope, each with its own customer.
        QCOMPARE(p->recorder().jobCount(), printed.isEmpty() ? 0 : 1);
        QCOMPARE(pagesPrinted(), printed.size());
        QCOMPARE(companyOfEachPage(), printed);
        // The run's question, one question per envelope with a line off it until
        // an answer for the rest, the end.
        const QList<ShownMessage> &shown = p->scripted().shown;
        QCOMPARE(shown.size(), 2);
        const QList<ShownChoice> &asked = p->scripted().choices;
        QCOMPARE(asked.size(), answers.size());
        for (int i = 0; i < asked.size(); ++i) {
            const QString &told = asked[i].choice.text;
            const QString contact = customers[allContacts ? i : 1].lxr;
            QVERIFY2(told.contains(QStringLiteral("“%1”").arg(contact)) && told.contains("停止打印？"), qPrintable(told));
            QCOMPARE(asked[i].choice.buttons, RunQuestions::buttons());
            QCOMPARE(asked[i].choice.buttons[asked[i].choice.escapeButton], QStringLiteral("停止打印"));
            QCOMPARE(asked[i].choice.buttons[asked[i].choice.defaultButton], QStringLiteral("跳过这一个"));
        }
        QVERIFY(p->scripted().choiceAnswers.empty());
        QCOMPARE(shown.last().message.text, end);
        QCOMPARE(shown.last().message.title, QStringLiteral("穆桥快递打印"));
        QCOMPARE(shown.last().message.icon, MsgIcon::None);
        QVERIFY(!p->printer().jobOpen());
        QVERIFY(!p->printer().hasOwnPageSetup());
        // A run that ran to its end is back on the first customer; a stopped one
        // stands where it stopped.
        QCOMPARE(customersOf(*w).position(), standsAt);
        QCOMPARE(text("Text3"), customers[standsAt].gsmc);
    }

    // The end of a run is told once the print system has taken its job: "打印结束"
    // only then. A job it did not take (a print server stopped, refusing or not
    // answering) is told by its one failure message instead, as the printer tells
    // its notices.
    void endToldAfterTheHandOver_data()
    {
        QTest::addColumn<QString>("failure"); // the hand-over's; empty: taken
        QTest::newRow("taken") << QString();
        QTest::newRow("not taken") << QString("打印服务没有接收打印任务，打印内容已保存为文件 /tmp/信封.pdf。");
    }
    void endToldAfterTheHandOver()
    {
        QFETCH(QString, failure);
        open("fivetolm");
        p->scripted().shown.clear();
        printer().handOverFailure = failure;
        run(EnvelopeKind::C5);
        QCOMPARE(pagesPrinted(), kCustomers.size());
        QCOMPARE(printer().handOversAwaited, 1);
        const QList<ShownMessage> &shown = p->scripted().shown;
        QCOMPARE(shown.size(), 2);
        const Message &end = shown.last().message;
        if (failure.isEmpty()) {
            QCOMPARE(end.text, QStringLiteral("打印结束，按确定后退出！"));
        } else {
            QCOMPARE(end.text, failure);
            QCOMPARE(end.title, QStringLiteral("穆桥快递打印"));
            QCOMPARE(end.icon, MsgIcon::Exclamation);
        }
    }

    // A run stopped at a customer stands on it, whatever became of its job (the
    // print system took it, or the pages were kept as a PDF file): the stop is
    // told with the customer and the counts, and the next run asks from which
    // customer and how many, and goes on from there.
    void stoppedRunGoesOnFromThere_data() { endToldAfterTheHandOver_data(); }
    void stoppedRunGoesOnFromThere()
    {
        QFETCH(QString, failure);
        const QString c0 = kCustomers[0].gsmc, c1 = kCustomers[1].gsmc, c2 = kCustomers[2].gsmc;
        QVERIFY(writeSettings(*p, {"[MyApp]", "text37=28000"})); // every contact off the envelope
        open("fivetolm");
        p->scripted().shown.clear();
        printer().handOverFailure = failure;
        p->scripted().choiceAnswers = {QStringLiteral("仍然打印"), QStringLiteral("停止打印")};
        run(EnvelopeKind::C5);
        QCOMPARE(printedCompanies(), QStringList{c0});
        const QString stopped =
            QStringLiteral("打印已停止，共打印 1 个信封；在“%1”处停止，还有 2 个没有打印。按确定后退出！").arg(c1);
        const Message &end = p->scripted().shown.last().message;
        if (failure.isEmpty()) {
            QCOMPARE(end.text, stopped);
        } else {
            // What became of the pages, then where the run stopped, in one box.
            QCOMPARE(end.text, failure + QStringLiteral("\n\n") + stopped);
            QCOMPARE(end.icon, MsgIcon::Exclamation);
        }
        QCOMPARE(customersOf(*w).position(), 1);
        QCOMPARE(text("Text3"), c1);

        p->recorder().clear();
        p->scripted().shown.clear();
        printer().handOverFailure.clear();
        p->scripted().choiceAnswers = {QStringLiteral("以后都打印")};
        run(EnvelopeKind::C5);
        QCOMPARE(p->scripted().shown.first().message.text,
                 QStringLiteral("你将从第 2 个客户“%1”起打印，共 2 个客户，是否确认打印？").arg(c1));
        QCOMPARE(printedCompanies(), (QStringList{c1, c2}));
        QCOMPARE(p->scripted().shown.last().message.text, QStringLiteral("打印结束，按确定后退出！"));
        QCOMPARE(customersOf(*w).position(), 0); // to its end: the first customer again
    }

    // A page of the customers damaged after the window opened: every "连打" stops
    // before the first customer the file cannot give, each time it meets it. Each
    // envelope printed carries its own customer (none the sender alone), the message
    // names the file (数据恢复) and counts what printed, and no "打印结束" is said.
    // Where the print system did not take the job either, its failure is told, and
    // the file still named, without a count of envelopes that did not print.
    void damagedPageStopsTheRun_data()
    {
        QTest::addColumn<QString>("failure"); // the hand-over's; empty: taken
        QTest::newRow("job taken") << QString();
        QTest::newRow("job not taken") << QString("打印服务没有回应，打印内容已保存为文件 /tmp/信封.pdf。");
    }
    void damagedPageStopsTheRun()
    {
        QFETCH(QString, failure);
        addCustomers(folder(), DbFile::Second, 900);
        const QString path = Database::path(folder(), DbFile::Second);
        QList<qint64> rowids;
        {
            View all(folder(), DbFile::Second, "khb");
            for (; all.hasCurrent(); all.moveNext())
                rowids << all.bookmark();
        }
        open("fivetolm");
        QVERIFY(zeroMiddleLeafPage(path) > 0);
        const QList<std::optional<QString>> alone = fieldRowByRow(path, "khb", "gsmc", rowids);
        const int lost = firstUnreadable(alone);
        // Past the rows the window read when it opened, short of the last.
        QVERIFY2(lost >= 64 && lost < rowids.size(), qPrintable(QString::number(lost)));
        printer().handOverFailure = failure;

        for (int press = 1; press <= 2; ++press) {
            p->recorder().clear();
            p->scripted().shown.clear();
            run(EnvelopeKind::C5);
            const QString at = QStringLiteral("press %1").arg(press);
            const QList<QStringList> pages = textsOfEachPage();
            QVERIFY2(pages.size() == lost, qPrintable(at));
            for (int i = 0; i < lost; ++i)
                QVERIFY2(pages[i].contains(*alone[i]), qPrintable(at + QStringLiteral(", envelope %1").arg(i + 1)));
            QVERIFY(!p->printer().jobOpen());

            const QList<ShownMessage> &shown = p->scripted().shown;
            QVERIFY2(shown.size() == (failure.isEmpty() ? 2 : 3), qPrintable(at));
            for (const ShownMessage &m : shown)
                QVERIFY2(!m.message.text.contains("打印结束"), qPrintable(m.message.text));
            if (!failure.isEmpty())
                QCOMPARE(shown[1].message.text, failure);
            const Message &told = shown.last().message;
            QVERIFY2(told.text.startsWith(damagedFileSentence(path)), qPrintable(told.text));
            QCOMPARE(told.title, w->windowTitle());
            QCOMPARE(told.icon, MsgIcon::Critical);
            const QString count = QStringLiteral("打印已停止，共打印 %1 个信封；在第 %2 行处停止，还有 %3 个没有打印。")
                                      .arg(lost)
                                      .arg(lost + 1)
                                      .arg(rowids.size() - lost);
            QVERIFY2(told.text.contains(count) == failure.isEmpty(), qPrintable(told.text));
            // Back on the first customer for the next run.
            QCOMPARE(customersOf(*w).position(), 0);
        }
    }

    // The end message counts every skipped envelope and names the first three in
    // run order, a long company by its first twelve characters; the rest are counted.
    void endMessageOfARun_data()
    {
        QTest::addColumn<QList<EnvelopeOutcome>>("outcomes");
        QTest::addColumn<QStringList>("companies");
        QTest::addColumn<QString>("end");
        using O = EnvelopeOutcome;
        const QString nothing = QStringLiteral("（没有可打印的内容）"), off = QStringLiteral("（内容超出可打印范围）");
        QTest::newRow("all printed") << QList<O>{O::Printed, O::Printed} << QStringList{"甲", "乙"}
                                     << QStringLiteral("打印结束，按确定后退出！");
        QTest::newRow("named by company, or by row")
            << QList<O>{O::Declined, O::Printed, O::NothingToPrint} << QStringList{"甲公司", "乙", "  "}
            << QStringLiteral("打印结束，共打印 1 个信封；跳过 2 个：甲公司（内容超出可打印范围）、第 3 行（没有可打印的内容）。"
                              "按确定后退出！");
        QTest::newRow("none printed") << QList<O>{O::NothingToPrint} << QStringList{""}
                                      << QStringLiteral("打印结束，共打印 0 个信封；跳过 1 个：第 1 行（没有可打印的内容）。"
                                                        "按确定后退出！");
        QTest::newRow("three skipped, all named")
            << QList<O>{O::Declined, O::NothingToPrint, O::Printed, O::Declined} << QStringList{"甲", "", "丙", "丁"}
            << QStringLiteral("打印结束，共打印 1 个信封；跳过 3 个：甲%1、第 2 行%2、丁%1。按确定后退出！").arg(off, nothing);
        QTest::newRow("four skipped, the fourth counted")
            << QList<O>(4, O::Declined) << QStringList{"甲", "乙", "丙", "丁"}
            << QStringLiteral("打印结束，共打印 0 个信封；跳过 4 个：甲%1、乙%1、丙%1及另外 1 个。按确定后退出！").arg(off);
        QTest::newRow("twelve skipped")
            << QList<O>(12, O::NothingToPrint) << QStringList(12, QString())
            << QStringLiteral("打印结束，共打印 0 个信封；跳过 12 个：第 1 行%1、第 2 行%1、第 3 行%1及另外 9 个。按确定后退出！")
                   .arg(nothing);
        // Sixty characters, blanks around them trimmed first: twelve are shown.
        const QString sixty = QStringLiteral("浙江省杭州市西湖区").repeated(6) + QStringLiteral("穆桥软件有限公司");
        QTest::newRow("a long company cut short")
            << QList<O>{O::Declined, O::Printed} << QStringList{"  " + sixty.left(60) + " ", "乙"}
            << QStringLiteral("打印结束，共打印 1 个信封；跳过 1 个：浙江省杭州市西湖区浙江省…%1。按确定后退出！").arg(off);
        QTest::newRow("twelve characters kept whole")
            << QList<O>{O::NothingToPrint} << QStringList{"浙江省杭州市穆桥软件公司"}
            << QStringLiteral("打印结束，共打印 0 个信封；跳过 1 个：浙江省杭州市穆桥软件公司%1。按确定后退出！").arg(nothing);
    }
    void endMessageOfARun()
    {
        QFETCH(QList<EnvelopeOutcome>, outcomes);
        QFETCH(QStringList, companies);
        QFETCH(QString, end);
        EnvelopeRunTally tally;
        for (int i = 0; i < outcomes.size(); ++i)
            tally.add(outcomes[i], companies[i], i + 1);
        QCOMPARE(tally.endMessage(), end);
    }

    // From the k-th of n customers: n - k + 1 envelopes, then the first customer again.
    void fromTheCurrentCustomer_data()
    {
        QTest::addColumn<int>("start");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("last") << 2;
    }
    void fromTheCurrentCustomer()
    {
        QFETCH(int, start);
        open("fivetolm");
        gridOf(*w)->clickRow(start);
        run(EnvelopeKind::C5);
        const int n = kCustomers.size();
        QCOMPARE(p->recorder().jobCount(), 1);
        QCOMPARE(pagesPrinted(), n - start);
        QStringList expected;
        for (int i = start; i < n; ++i)
            expected << kCustomers[i].gsmc;
        QCOMPARE(printedCompanies(), expected);
        const QList<ShownMessage> &shown = p->scripted().shown;
        QCOMPARE(shown.size(), 2);
        // From the first: all of them; else from which customer and how many.
        QCOMPARE(shown[0].message.text,
                 start == 0 ? QStringLiteral("你将打印数据库中所有的客户，是否确认打印？")
                            : QStringLiteral("你将从第 %1 个客户“%2”起打印，共 %3 个客户，是否确认打印？")
                                  .arg(start + 1)
                                  .arg(kCustomers[start].gsmc)
                                  .arg(n - start));
        QCOMPARE(shown[0].message.title, QStringLiteral("信息提示"));
        QCOMPARE(shown[0].message.defaultButton, MsgResult::No);
        QCOMPARE(shown[1].message.text, QStringLiteral("打印结束，按确定后退出！"));
        QCOMPARE(shown[1].message.icon, MsgIcon::None);
        QCOMPARE(customersOf(*w).position(), 0);
        QCOMPARE(text("Text3"), kCustomers[0].gsmc);
        QVERIFY(!p->printer().jobOpen());
        // Each envelope a page of its own, in customer order.
        QCOMPARE(companyOfEachPage(), expected);
        // A second run without touching the list prints every customer.
        p->recorder().clear();
        run(EnvelopeKind::C5);
        QCOMPARE(p->recorder().jobCount(), 1);
        QCOMPARE(pagesPrinted(), n);
    }

    // No: nothing printed, nothing moved, the focus on the kind's print button.
    void answerNo_data()
    {
        QTest::addColumn<EnvelopeKind>("kind");
        for (const EnvelopeButtons &b : envelopeButtons())
            QTest::newRow(qPrintable(b.caption)) << b.kind;
    }
    void answerNo()
    {
        QFETCH(EnvelopeKind, kind);
        open("fivetolm");
        gridOf(*w)->clickRow(1);
        run(kind, MsgResult::No);
        QCOMPARE(p->recorder().jobCount(), 0);
        QCOMPARE(customersOf(*w).position(), 1);
        QCOMPARE(text("Text3"), kCustomers[1].gsmc);
        QCOMPARE(focusName(*w), QString::fromLatin1(buttonsOf(kind).print));
    }

    // After a search answered Yes the boxes show the first customer: every customer once.
    void afterNoHitYesEveryCustomerOnce()
    {
        open("fivetolm");
        gridOf(*w)->clickRow(2);
        type(*w, "Text29", "zzz");
        p->scripted().answers.push_back(MsgResult::Yes);
        click(*w, "Command5");
        run(EnvelopeKind::DL);
        QCOMPARE(printedCompanies(), QStringList({kCustomers[0].gsmc, kCustomers[1].gsmc, kCustomers[2].gsmc}));
    }

    // After a lookup the run covers the customers found, and the list keeps them.
    void overTheLookupsList()
    {
        open("fivetolm");
        type(*w, "Text29", "M");
        click(*w, "Command8"); // SHYFMY and MQRJ
        QCOMPARE(customersOf(*w).recordCount(), 2);
        run(EnvelopeKind::ZL);
        QCOMPARE(printedCompanies(), QStringList({kCustomers[0].gsmc, kCustomers[2].gsmc}));
        QCOMPARE(customersOf(*w).recordCount(), 2);
        QCOMPARE(text("Text3"), kCustomers[0].gsmc);
    }

    // With the flag off every envelope of the run goes without the sender; General on its page.
    void flagOffAndGeneralPage()
    {
        QVERIFY(writeSettings(*p, {"[MyApp]", "text74=0"}));
        open("fivetolm");
        run(EnvelopeKind::General);
        QCOMPARE(p->recorder().jobCount(), 1);
        QVERIFY(!p->recorder().findText(kSender.gsmc));
        QVERIFY(!p->recorder().findText(kSender.lxr));
        QCOMPARE(p->recorder().texts().size(), 9 * kCustomers.size());
        int pages = 0;
        PrintRecord setup;
        for (const PrintRecord &r : p->recorder().records) {
            if (r.kind == PrintRecord::PageSetup)
                setup = r;
            if (r.kind == PrintRecord::PageStart) {
                ++pages;
                QCOMPARE(setup.x, 14000.0);
                QCOMPARE(setup.y, 12000.0);
            }
        }
        QCOMPARE(pages, kCustomers.size());
    }
};

QTEST_MAIN(TestEnvelopeRun)
#include "test_envelope_run.moc"
