/*
 * Checks PackageFiles. versionNumber reads a dotted version as one decimal number, list finds the
 * package files in a folder, packageId strips the extension, and readVersion takes a file's first
 * line. The data rows set the rules each must keep on odd, empty, overflowing and missing input.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "packagefiles.h"

class TestPackageFiles : public QObject
{
    Q_OBJECT
private slots:
    void versionNumber_data();
    void versionNumber();
    void listsOnlyPlainPackageFiles();
    void readVersion_data();
    void readVersion();
};

// Dropping the dots leaves one decimal number: "1.10" gives 110 and "1.9" gives 19, so 1.9 reads
// as the smaller. Anything but ASCII digits and dots, including a sign, a blank or a letter, gives
// 0, and so does a string with no digits.
void TestPackageFiles::versionNumber_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<quint64>("number");

    QTest::newRow("dotted") << "1.10" << quint64(110);
    QTest::newRow("shorter reads smaller") << "1.9" << quint64(19);
    QTest::newRow("three parts") << "1.2.0" << quint64(120);
    QTest::newRow("plain number") << "42" << quint64(42);
    QTest::newRow("leading zeros") << "01.02" << quint64(102);
    QTest::newRow("empty") << "" << quint64(0);
    QTest::newRow("only dots") << "..." << quint64(0);
    QTest::newRow("letters") << "1.2b" << quint64(0);
    QTest::newRow("blank inside") << "1. 2" << quint64(0);
    QTest::newRow("sign") << "+1.2" << quint64(0);
    QTest::newRow("negative") << "-1" << quint64(0);
    // 18446744073709551615 is 2^64 − 1, the largest quint64. One more than that must give 0 rather
    // than wrap around.
    QTest::newRow("largest") << "18446744073709551615" << quint64(18446744073709551615ULL);
    QTest::newRow("too large") << "18446744073709551616" << quint64(0);
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\xd9\xa1.\xd9\xa2") << quint64(0);
}

void TestPackageFiles::versionNumber()
{
    QFETCH(QString, version);
    QFETCH(quint64, number);
    QCOMPARE(PackageFiles::versionNumber(version), number);
}

// A QVERIFY in a void helper returns from the helper only. A failed open is reported, but the
// calling test goes on running.
static void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Only regular files whose extension is xpkg, in any letter case, are listed. Hidden files, other
// extensions, a trailing ".bak" and folders are left out, and a missing folder gives an empty
// list. The list is sorted first because its order is not fixed.
void TestPackageFiles::listsOnlyPlainPackageFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("pravik.xpkg"), "1.2\n");
    writeFile(dir.filePath("LOUD.XPKG"), "1.0\n");
    writeFile(dir.filePath(".hidden.xpkg"), "1.0\n");
    writeFile(dir.filePath("notes.txt"), "x");
    writeFile(dir.filePath("pravik.xpkg.bak"), "x");
    QVERIFY(QDir(dir.path()).mkdir("folder.xpkg"));

    QStringList files = PackageFiles::list(dir.path());
    files.sort();
    QCOMPARE(files, QStringList({"LOUD.XPKG", "pravik.xpkg"}));
    QCOMPARE(PackageFiles::packageId("pravik.xpkg"), QString("pravik"));
    QCOMPARE(PackageFiles::packageId("LOUD.XPKG"), QString("LOUD"));
    QVERIFY(PackageFiles::list(dir.filePath("missing")).isEmpty());
}

// Only the first line counts, with a trailing "\r" removed. An empty first line or an empty file
// reads as an empty string that still counts as success.
void TestPackageFiles::readVersion_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("version");

    QTest::newRow("first line only") << QByteArray("1.2.3\nsecond line\n") << "1.2.3";
    QTest::newRow("no line break") << QByteArray("7.0") << "7.0";
    QTest::newRow("windows line break") << QByteArray("1.4\r\nx") << "1.4";
    QTest::newRow("empty first line") << QByteArray("\n1.0\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
}

// The "untouched" sentinel shows that a missing file makes readVersion return false without
// writing to its output.
void TestPackageFiles::readVersion()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, version);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("p.xpkg"), contents);
    QString read = QStringLiteral("untouched");
    QVERIFY(PackageFiles::readVersion(dir.filePath("p.xpkg"), &read));
    QCOMPARE(read, version);

    read = QStringLiteral("untouched");
    QVERIFY(!PackageFiles::readVersion(dir.filePath("absent.xpkg"), &read));
    QCOMPARE(read, QString("untouched"));
}

QTEST_GUILESS_MAIN(TestPackageFiles)
#include "tst_packagefiles.moc"
