#include "customers/sjqk.h"
#include "records/view.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"

using namespace mq;
using namespace mq::test;

class TestSjqk : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<sjqk> w;

    QStringList companies() const
    {
        View v(p->programFolder(), DbFile::Main, "khb");
        QStringList out;
        for (int r = 0; r < v.recordCount(); ++r)
            out << v.rowField(r, v.columnIndex("gsmc"));
        return out;
    }

    void addCustomers(int n)
    {
        View v(p->programFolder(), DbFile::Main, "khb");
        for (int i = 1; i <= n; ++i) {
            v.addNew();
            v.setField("gsmc", QStringLiteral("客户%1").arg(i));
            QVERIFY(v.update());
        }
    }

    void open()
    {
        w = std::make_unique<sjqk>(*p);
        w->show();
        QCoreApplication::processEvents();
    }

    int gridRows() const { return w->findChild<DataGrid *>("DataGrid1")->model()->rowCount(); }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        w.reset();
        p.reset();
    }

    void opensOnTheWholeBook()
    {
        addCustomers(2);
        open();
        QCOMPARE(w->objectName(), QString("sjqk"));
        QCOMPARE(w->windowTitle(), QString("清空客户所有数据"));
        QCOMPARE(w->text("Command2"), QString("清空客户所有数据"));
        QCOMPARE(w->text("Command4"), QString("退出"));
        auto *grid = w->findChild<DataGrid *>("DataGrid1");
        QStringList headers;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            headers << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"客户名称", "公司地址", "联系人"}));
        QCOMPARE(gridRows(), 3);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(grid));
    }

    void clearsDownToTheFirstCustomer_data()
    {
        QTest::addColumn<int>("added");
        QTest::newRow("two customers") << 1;
        QTest::newRow("many customers") << 250;
    }

    void clearsDownToTheFirstCustomer()
    {
        QFETCH(int, added);
        addCustomers(added);
        const QString first = companies().first();
        open();
        p->scripted().answers = {MsgResult::Yes};
        click(*w, "Command2");
        QCOMPARE(p->scripted().shown.size(), 1); // the question, and nothing after it
        const Message &m = p->scripted().last()->message;
        QCOMPARE(m.text, QString("是否确认清空客户所有数据?"));
        QCOMPARE(m.title, QString("清空客户数据"));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.defaultButton, MsgResult::No);
        QCOMPARE(companies(), QStringList{first});
        QCOMPARE(gridRows(), 1);
        QVERIFY(w->isVisible());

        // A second press finds a single customer.
        click(*w, "Command2");
        QCOMPARE(p->scripted().last()->message.text, QString("客户数据库不可为空"));
        QCOMPARE(companies(), QStringList{first});
    }

    void noKeepsEveryCustomer()
    {
        addCustomers(3);
        const QStringList before = companies();
        open();
        p->scripted().answers = {MsgResult::No};
        click(*w, "Command2");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(companies(), before);
        QCOMPARE(gridRows(), 4);
        QCOMPARE(w->focusWidget(), w->button("Command2"));
    }

    void singleCustomerIsKept()
    {
        open();
        click(*w, "Command2");
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().last()->message;
        QCOMPARE(m.text, QString("客户数据库不可为空"));
        QCOMPARE(m.title, QString("警告"));
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(companies().size(), 1);
    }

    void exitCloses()
    {
        open();
        click(*w, "Command4");
        QVERIFY(!w->isVisible());
        QVERIFY(p->scripted().shown.isEmpty());
    }
};

QTEST_MAIN(TestSjqk)
#include "test_sjqk.moc"
