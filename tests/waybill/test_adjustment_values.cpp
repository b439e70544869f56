#include "waybillfixture.h"
#include "app/dyjsz.h"
#include "support/windows/printtables.h"
#include <QDir>

using namespace mq;
using namespace mq::test;

namespace {

const QString kDytjSource = QStringLiteral("数据库 vesksjk.mdb 的 dytj 表");

} // namespace

// A carrier window that reads the program-wide print adjustment, when `dytj`
// holds no offset within half a metre: told once when the window opens (the table
// and file, the field, what is stored and what is used, what to do), printed as 0,
// and nothing written back until "普通打印设置" saves.
class TestAdjustmentValues : public WindowTest {
    Q_OBJECT

    QStringList toldOfDytj() const
    {
        QStringList told;
        for (const ShownMessage &m : p->scripted().shown)
            if (m.message.text.startsWith(kDytjSource))
                told << m.message.text;
        return told;
    }
    QPair<QString, QString> stored() const
    {
        return {layoutValue(folder(), "dytj", "djpzup"), layoutValue(folder(), "dytj", "djpzleft")};
    }
    // Where the sender's contact (Text4) of STO and ZTO prints.
    QPointF contactPrintedAt()
    {
        fillWaybill(*p, *w);
        click(*w, "Command3");
        const PrintRecord contact = printedByBox(p->recorder(), *w).value("Text4");
        return {contact.x, contact.y};
    }

private slots:
    void toldOnceAndPrintedAsZero_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("unusable");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("STO letters") << "stkd" << "abc" << "114" << QStringList{"djpzup"} << 0.0 << 114.0;
        QTest::newRow("STO 99999999") << "stkd" << "57" << "99999999" << QStringList{"djpzleft"} << 57.0 << 0.0;
        QTest::newRow("ZTO leading number") << "ztsd" << "12abc" << "-57" << QStringList{"djpzup"} << 0.0 << -57.0;
        QTest::newRow("ZTO both") << "ztsd" << "1e400" << "-28501" << QStringList{"djpzup", "djpzleft"} << 0.0
                                  << 0.0;
        QTest::newRow("ZTO empty") << "ztsd" << "" << "" << QStringList{} << 0.0 << 0.0;
    }
    void toldOnceAndPrintedAsZero()
    {
        QFETCH(QString, form);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, unusable);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QVERIFY(seedAdjustment(folder(), x, y));
        open(form);
        const QPair<QString, QString> before{x, y};
        QCOMPARE(stored(), before);
        const QStringList told = toldOfDytj();
        if (unusable.isEmpty()) {
            QVERIFY(told.isEmpty());
        } else {
            QCOMPARE(told.size(), 1);
            const Message *m = nullptr;
            for (const ShownMessage &s : p->scripted().shown)
                if (s.message.text == told.first())
                    m = &s.message;
            QStringList names;
            QStringList detail{QStringLiteral("文件位置：") +
                               QDir::toNativeSeparators(QDir(folder()).absoluteFilePath("vesksjk.mdb"))};
            for (const QString &field : unusable) {
                const QString name = (field == "djpzup" ? QStringLiteral("打印内容左右移动") : QStringLiteral("打印內容上下移动")) +
                                     "（dytj 表的 " + field + " 字段）";
                names << name;
                detail << name + "的值“" + (field == "djpzup" ? x : y) + "”不可用，按 0 处理";
            }
            QCOMPARE(m->text, kDytjSource +
                                  QStringLiteral("中有 %1 项的值不可用（损坏或超出范围），打印时按默认值处理：\n").arg(unusable.size()) +
                                  names.join("\n") +
                                  "\n按“保存”之前，这些值不会被改写。请在主窗口的“普通打印设置”中按“修改”检查这些数值，"
                                  "按“保存”后写入数据库。");
            QCOMPARE(m->detail, detail.join("\n"));
            QCOMPARE(m->title, w->windowTitle());
            QCOMPARE(m->icon, MsgIcon::Exclamation);
        }
        QCOMPARE(contactPrintedAt(), QPointF(1995 + dx, 1710 + dy));

        // Read again at each activation, told no second time; nothing written.
        roundTripItemPicker();
        QCOMPARE(toldOfDytj(), told);
        QCOMPARE(stored(), before);
        QCOMPARE(contactPrintedAt(), QPointF(1995 + dx, 1710 + dy));
    }

    // A damaged layout file and a damaged adjustment: one message for each, each
    // naming its own file and place.
    void eachSourceToldByItself()
    {
        QVERIFY(writeFile(layoutPath(*p, "stkd"), {"[MyApp]", "text58=abc"}));
        QVERIFY(seedAdjustment(folder(), "0", "abc"));
        open("stkd");
        QStringList texts;
        for (const ShownMessage &m : p->scripted().shown)
            texts << m.message.text;
        QCOMPARE(texts.size(), 2);
        texts.sort(); // "数据库…" before "设置文件…"
        QVERIFY2(texts[0].startsWith(kDytjSource + "中有 1 项的值不可用") &&
                     texts[0].contains("打印內容上下移动（dytj 表的 djpzleft 字段）"),
                 qPrintable(texts[0]));
        QVERIFY2(texts[1].startsWith("设置文件 stkd.ini 中有 1 项的值不可用"), qPrintable(texts[1]));
        QVERIFY(!texts[0].contains("stkd.ini") && !texts[1].contains("dytj"));
    }

    // "普通打印设置" saves 0 in place of the value it could not use, with a box the
    // user typed: the window then prints with what was saved, and tells nothing more.
    void savedInTheSettingThenPrinted()
    {
        QVERIFY(seedAdjustment(folder(), "abc", "99999999"));
        open("ztsd");
        QCOMPARE(toldOfDytj().size(), 1);
        {
            dyjsz setting(*p);
            setting.show();
            QCoreApplication::processEvents();
            click(setting, "Command1");
            type(setting, "Text4", "1");
            click(setting, "Command4");
        }
        QCOMPARE(stored(), (QPair<QString, QString>{"57", "0"}));
        const qsizetype shown = p->scripted().shown.size(); // the setting told its own
        roundTripItemPicker();
        QCOMPARE(p->scripted().shown.size(), shown);
        QCOMPARE(contactPrintedAt(), QPointF(1995 + 57, 1710));
    }
};

QTEST_MAIN(TestAdjustmentValues)
#include "test_adjustment_values.moc"
