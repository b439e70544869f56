#include "customers/tqwy.h"
#include "support/windowtest.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>

using namespace mq;
using namespace mq::test;

// The web-entry dialog's browser on a real display: made when the user first enters
// a site, it loads the address typed into the address box.
class TestWebBrowser : public QObject {
    Q_OBJECT

private slots:
    void entersTheTypedSite()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath("page.html");
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><head><title>收件人</title></head><body>北京市海淀区</body></html>");
        f.close();

        TestPlatform p;
        tqwy d(p);
        d.show();
        QVERIFY(!d.browser());
        d.setText("Text1", QUrl::fromLocalFile(page).toString());
        click(d, "Command3");
        auto *view = qobject_cast<QWebEngineView *>(d.browser());
        QVERIFY(view);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString("收件人"), 10000);
        // The typed boxes and the page stay when the dialog only hides.
        d.setText("Text9", "颐和园路5号");
        click(d, "Command2");
        QVERIFY(!d.isVisible());
        QCOMPARE(d.text("Text9"), QString("颐和园路5号"));
        QCOMPARE(view->title(), QString("收件人"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebBrowser t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_webbrowser.moc"
