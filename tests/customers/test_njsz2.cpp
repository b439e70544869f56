/*
 * Checks the window that edits and deletes the names in the table njmc, with a grid for choosing a
 * row and Text1 for its name. Command1 starts editing, Command4 saves, Command3 cancels and
 * Command2 deletes. Most tests turn on two positions that can differ: the current row, which a
 * click in the grid changes and which a save writes to, and a remembered row, to which save and
 * cancel return. The remembered row is set on loading, when editing starts and when delete is
 * pressed.
 */
#include "customers/njsz2.h"
#include "recordwindowfixture.h"

using namespace mq;
using namespace mq::test;

class TestNjsz2 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<njsz2> w;

    // The names: 文件 (the first row of a new installation), then the ones given.
    void open(const QStringList &more = {"书籍", "衣服", "样品"})
    {
        // The names go in before the window is made, so its first listing has them. With the
        // default list the grid rows are 0 文件, 1 书籍, 2 衣服 and 3 样品.
        for (const QString &n : more)
            appendRow(p->programFolder(), "njmc", {{"njmc", n}});
        w = std::make_unique<njsz2>(*p);
        w->show();
        QCoreApplication::processEvents(); // activation
    }
    QStringList names() { return fieldColumn(p->programFolder(), "njmc", "njmc"); }
    QString shown() { return w->text("Text1"); }
    bool editing() { return editable(*w, "Text1"); }

private slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        w.reset();
        p.reset();
    }

    void opensOnTheFirstNameBrowsing()
    {
        open();
        QCOMPARE(w->windowTitle(), QString("内件名称管理"));
        QCOMPARE(shown(), QString("文件"));
        QCOMPARE(gridColumn(*w), names());
        QCOMPARE(gridOf(*w)->model()->headerData(0, Qt::Horizontal).toString(), QString("内件名称"));
        QVERIFY(!editing());
        QCOMPARE(enabledOf(*w, kManageButtons), kManageButtons);
    }

    void editingLocksModifyDeleteAndExit()
    {
        open();
        click(*w, "Command1");
        QVERIFY(editing());
        QCOMPARE(enabledOf(*w, kManageButtons), (QStringList{"Command3", "Command4"}));
    }

    // Blanks around the name are cut off before saving, and a name that another row already has is
    // accepted, so 衣服 stands in the table twice.
    void saveTrimsAndAcceptsANameInUse()
    {
        open();
        gridOf(*w)->clickRow(1);
        click(*w, "Command1");
        w->setText("Text1", " 衣服 ");
        click(*w, "Command4");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(names(), (QStringList{"文件", "衣服", "衣服", "样品"}));
        QVERIFY(!editing());
        QVERIFY(enabled(*w, "Command2"));
    }

    void emptyNameStaysEditing()
    {
        open();
        click(*w, "Command1");
        w->setText("Text1", "");
        click(*w, "Command4");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("请输入内件名称"));
        QCOMPARE(m.title, QString("名称修改"));
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(w->focusWidget(), w->box("Text1"));
        QVERIFY(editing());
        QCOMPARE(names().first(), QString("文件"));
    }

    // Clicking another row while editing drops the text typed so far and shows that row's name.
    // The save then goes to row 3, not to the row where editing began, and the window returns to
    // 书籍.
    void saveWritesTheClickedRowAndReturnsToTheRememberedOne()
    {
        open();
        gridOf(*w)->clickRow(1);
        click(*w, "Command1"); // remembers 书籍
        w->setText("Text1", "被替换");
        gridOf(*w)->clickRow(3);
        QCOMPARE(shown(), QString("样品"));
        w->setText("Text1", "样品二");
        click(*w, "Command4");
        QCOMPARE(names(), (QStringList{"文件", "书籍", "衣服", "样品二"}));
        QCOMPARE(shown(), QString("书籍"));
    }

    // Save also works without Command1: it trims and writes the current row, then jumps to the
    // remembered one. No edit has begun here, so that is still the first row.
    void browsingSaveAndCancelReturnToTheRememberedRow()
    {
        open();
        gridOf(*w)->clickRow(2);
        w->setText("Text1", " 衣服 "); // as if shown with blanks
        click(*w, "Command4");
        QCOMPARE(names().at(2), QString("衣服"));
        QCOMPARE(shown(), QString("文件")); // the first row, remembered since loading
        gridOf(*w)->clickRow(3);
        click(*w, "Command3");
        QCOMPARE(shown(), QString("文件"));
    }

    void rememberedRowGoneKeepsTheCurrentRow()
    {
        open();
        gridOf(*w)->clickRow(2);
        click(*w, "Command1"); // remembers 衣服
        // Deletes the row in the database behind the window's back, so the remembered name is
        // missing from the next listing.
        deleteWhere(p->programFolder(), "njmc", "njmc", "衣服");
        w->activate(); // lists the names again, the first one shown
        QCOMPARE(gridColumn(*w), (QStringList{"文件", "书籍", "样品"}));
        gridOf(*w)->clickRow(1);
        // 衣服 can no longer be found, so cancel ends the editing and stays on the row clicked last.
        click(*w, "Command3");
        QCOMPARE(shown(), QString("书籍"));
        QVERIFY(!editing());
    }

    void deleteRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("middle row: the next one") << 1 << MsgResult::Ok << QStringList{"文件", "衣服", "样品"}
                                                  << "衣服";
        QTest::newRow("last row: the first one") << 3 << MsgResult::Ok << QStringList{"文件", "书籍", "衣服"}
                                                 << "文件";
        QTest::newRow("cancelled: the same one") << 2 << MsgResult::Cancel
                                                 << QStringList{"文件", "书籍", "衣服", "样品"} << "衣服";
    }

    // Runs the question with a scripted answer and checks the table, the grid and the name shown.
    // After a delete the next row is shown, or the first one when the last row went.
    void deleteRow()
    {
        QFETCH(int, row);
        QFETCH(MsgResult, answer);
        QFETCH(QStringList, left);
        QFETCH(QString, shownAfter);
        open();
        gridOf(*w)->clickRow(row);
        // The answer has to be in place before the click, since the question is asked and answered
        // during it.
        p->scripted().answers = {answer};
        click(*w, "Command2");
        const Message m = lastMessage(*p);
        QCOMPARE(m.text, QString("是否确定删除?"));
        QCOMPARE(m.title, QString("删除当前"));
        QCOMPARE(m.buttons, MsgButtons::OkCancel);
        QCOMPARE(names(), left);
        QCOMPARE(gridColumn(*w), left);
        QCOMPARE(shown(), shownAfter);
        // Moving to row 0 and cancelling reveals the remembered row. In the cancelled case it is
        // 衣服 and no longer 文件 from loading, so pressing delete sets it even when nothing is
        // deleted.
        gridOf(*w)->clickRow(0);
        click(*w, "Command3"); // back to the row shown after the delete
        QCOMPARE(shown(), shownAfter);
    }

    void deleteKeepsOneName()
    {
        open({"书籍"});
        p->scripted().answers = {MsgResult::Ok};
        click(*w, "Command2");
        QCOMPARE(names(), QStringList{"书籍"});
        QCOMPARE(shown(), QString("书籍"));
        click(*w, "Command2");
        // One message is the question of the first delete and the other the warning. The second
        // press asks nothing, as the last name must stay in the table.
        QCOMPARE(p->scripted().shown.size(), 2);
        const Message m = lastMessage(*p);
        QCOMPARE(m.title, QString("警告"));
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QVERIFY(!m.text.isEmpty());
        QCOMPARE(names(), QStringList{"书籍"});
    }
};

QTEST_MAIN(TestNjsz2)
#include "test_njsz2.moc"
