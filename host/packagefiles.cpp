/*
 * Locates the "*.xpkg" files of a folder, turns a file name into its package id, reads the first
 * line of a file as the version, and turns dotted versions into numbers to compare.
 */
#include "packagefiles.h"

#include <QDir>
#include <QFile>

namespace {
const QString packageSuffix = QStringLiteral(".xpkg");
// A version is one short line; a huge first line is no version.
constexpr qint64 maxVersionLineBytes = 256;
}

QStringList PackageFiles::list(const QString &dir)
{
    // Unsorted, so callers that take the first entry get whatever the file system lists first.
    return QDir(dir).entryList({QLatin1Char('*') + packageSuffix}, QDir::Files, QDir::Unsorted);
}

QString PackageFiles::packageId(const QString &fileName)
{
    // Chops by length only: "core.xpkg" gives "core".
    return fileName.left(fileName.size() - packageSuffix.size());
}

bool PackageFiles::readVersion(const QString &path, QString *version)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reading is capped just past the limit, so a huge first line is cut off rather than loaded
    // whole.
    QByteArray line = file.readLine(maxVersionLineBytes + 1);
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    *version = QString::fromUtf8(line);
    return true;
}

quint64 PackageFiles::versionNumber(const QString &version)
{
    QString digits = version;
    digits.remove(QLatin1Char('.'));
    // toULongLong accepts blanks and signs; the format does not.
    for (const QChar c : qAsConst(digits)) {
        // "2.0.1" gives 201, while "1.2a" or " 12" gives 0.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const quint64 number = digits.toULongLong(&ok, 10);
    return ok ? number : 0;
}
