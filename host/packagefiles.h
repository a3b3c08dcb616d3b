#pragma once

#include <QString>
#include <QStringList>

// Package description files ("*.xpkg") in the program folder: the file name
// stem is the package id, the first line the package version.
class PackageFiles
{
public:
    // Names (no folder) of the plain "*.xpkg" files of dir, any case of the
    // ending, in the order the folder lists them.
    static QStringList list(const QString &dir);

    // The package id of a file name: the name without its ".xpkg".
    static QString packageId(const QString &fileName);

    // The first line of the file, without its line break; false when the
    // file cannot be opened.
    static bool readVersion(const QString &path, QString *version);

    // A dotted version as a number: dots removed, the rest read as an
    // unsigned decimal; anything else counts as 0 (so 1.10 is 110, 1.9 is 19).
    static quint64 versionNumber(const QString &version);
};
