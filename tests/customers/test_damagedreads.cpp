#include "customers/companypicker.h"
#include "customers/khsz1.h"
#include "customers/khsz3.h"
#include "customers/khxxdr.h"
#include "customers/workbookfixtures.h"
#include "customers/recordwindowfixture.h"
#include "records/databasefiles.h"
#include "records/tableset.h"
#include "support/windowtest.h"
#include "waybill/core/stkd.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace mq;
using namespace mq::test;

// A page of the customer book damaged while the program runs: every list,
// search and picker that meets it says so once, naming the file as the start
// does (with 数据恢复), and shows no part of the list, never a short one in silence.
class TestDamagedReads : public QObject {
    Q_OBJECT

    QTemporaryDir workbooks;
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<FormWindow> w;

    QString mainPath() const { return Database::path(p->programFolder(), DbFile::Main); }
    QString damagedSentence() const
    {
        return QString("数据库文件 %1 已损坏，或不是数据库文件。可以用“数据恢复”从备份文件恢复数据。")
            .arg(QDir::toNativeSeparators(mainPath()));
    }
    std::unique_ptr<FormWindow> make(const QString &form)
    {
        if (form == "stkd")
            return std::make_unique<stkd>(*p);
        if (form == "khsz1")
            return std::make_unique<khsz1>(*p);
        if (form == "khsz3")
            return std::make_unique<khsz3>(*p);
        if (form == "khxxdr")
            return std::make_unique<khxxdr>(*p);
        return std::make_unique<xzgsmc>(*p);
    }
    void open(const QString &form)
    {
        w = make(form);
        w->show();
        QCoreApplication::processEvents(); // the activation after the first show
    }

private slots:
    void initTestCase()
    {
        QVERIFY(workbooks.isValid());
        const QString error = makeWorkbooks(workbooks.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void init()
    {
        p = std::make_unique<TestPlatform>();
        addCustomers(p->programFolder(), DbFile::Main, 400); // 401 with the first customer
        QVERIFY(placeWorkbook(workbooks.filePath("one.xls"), p->programFolder()));
    }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }

    void damagedPageIsToldOnce_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("prefix"); // what the window says before the database's sentence
        QTest::newRow("stkd 刷新") << "stkd" << "Command1" << "";
        QTest::newRow("stkd 查找") << "stkd" << "Command5" << "";
        QTest::newRow("stkd 简码查找") << "stkd" << "Command10" << "";
        QTest::newRow("stkd after a picker closed") << "stkd" << "activation" << "";
        QTest::newRow("customer list opened") << "khsz3" << "open" << "";
        QTest::newRow("company picker opened") << "xzgsmc" << "open" << "";
        QTest::newRow("customer added") << "khsz1" << "Command1" << "数据未能保存：";
        // The duplicate search meets the page; the list shown again after it meets
        // it too, and is not told a second time.
        QTest::newRow("customers imported") << "khxxdr" << "Command4" << "无法检查客户名称是否重复，没有导入任何客户。\n";
    }
    void damagedPageIsToldOnce()
    {
        QFETCH(QString, form);
        QFETCH(QString, action);
        QFETCH(QString, prefix);
        if (action != "open") {
            open(form);
            QVERIFY(p->scripted().shown.isEmpty());
            if (DataGrid *grid = gridOf(*w))
                QCOMPARE(grid->model()->rowCount(), 401);
        }
        QVERIFY(zeroMiddleLeafPage(mainPath()) > 0);
        const QByteArray damaged = fileBytes(mainPath());

        if (action == "open") {
            open(form);
        } else if (action == "activation") {
            w->activate();
        } else {
            if (form == "stkd")
                w->box("Text26")->setText("客户");
            if (form == "khsz1") {
                // The first customer of a new installation under a new name: every box valid.
                QStringList boxes = TableSet::find("khb")->firstRows.first().mid(0, 18);
                boxes[0] = "新客户有限公司";
                for (int i = 0; i < boxes.size(); ++i)
                    w->setText(QStringLiteral("Text1_%1").arg(i), boxes[i]);
            }
            click(*w, action);
        }

        QCOMPARE(p->scripted().shown.size(), 1);
        const Message told = p->scripted().shown.first().message;
        QVERIFY2(told.text.startsWith(prefix + damagedSentence()), qPrintable(told.text));
        // The import window titles all its messages "客户导入".
        QCOMPARE(told.title, form == "khxxdr" ? QString("客户导入") : w->windowTitle());
        if (DataGrid *grid = gridOf(*w))
            QCOMPARE(grid->model()->rowCount(), 0);
        // Nothing was written into the damaged file.
        Database::closeAll();
        QCOMPARE(fileBytes(mainPath()), damaged);
    }
};

QTEST_MAIN(TestDamagedReads)
#include "test_damagedreads.moc"
