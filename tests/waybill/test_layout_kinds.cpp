/*
 * Checks what LayoutFile::readValue gives back for a key kind and an optional stored text, one
 * data row per case, without opening a window or a file.
 */
#include "waybill/core/layoutfile.h"
#include <QTest>

using namespace mq;

// Makes KeyKind known to Qt's metatype system, through which addColumn and QFETCH pass it. The
// macro has to stand at global scope, outside namespace mq.
Q_DECLARE_METATYPE(KeyKind)

// How a layout key is read by its kind: what the holder box takes from the
// stored text (or from its absence).
class LayoutKindsTest : public QObject {
    Q_OBJECT
private slots:
    void readValue_data()
    {
        QTest::addColumn<KeyKind>("kind");
        // Tells a missing key from one stored empty, since the stored column is empty for both; a
        // size gives 11 either way.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("held");
        QTest::newRow("offset absent") << KeyKind::Offset << false << "" << "0";
        QTest::newRow("offset as stored") << KeyKind::Offset << true << "12abc" << "12abc";
        QTest::newRow("carried absent, never its name") << KeyKind::Carried << false << "" << "0";
        QTest::newRow("carried as stored") << KeyKind::Carried << true << "-4.5" << "-4.5";
        QTest::newRow("size absent") << KeyKind::Size << false << "" << "11";
        QTest::newRow("size 10.5") << KeyKind::Size << true << "10.5" << "10.5";
        QTest::newRow("size 7, outside the list") << KeyKind::Size << true << "7" << "7";
        // Zero falls back to 11 as empty text and letters do, whereas an offset of 12abc comes
        // back unchecked.
        QTest::newRow("size 0") << KeyKind::Size << true << "0" << "11";
        QTest::newRow("size empty") << KeyKind::Size << true << "" << "11";
        QTest::newRow("size letters") << KeyKind::Size << true << "abc" << "11";
        QTest::newRow("text absent") << KeyKind::Text << false << "" << "";
        QTest::newRow("text as stored") << KeyKind::Text << true << "月结 123" << "月结 123";
    }
    void readValue()
    {
        QFETCH(KeyKind, kind);
        QFETCH(bool, present);
        QFETCH(QString, stored);
        QFETCH(QString, held);
        QCOMPARE(LayoutFile::readValue(kind, present ? std::optional<QString>(stored) : std::nullopt), held);
    }
};

QTEST_GUILESS_MAIN(LayoutKindsTest)
#include "test_layout_kinds.moc"
