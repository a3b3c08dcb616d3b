#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "framework_export.h"

class QObject;
class QTranslator;

// Files every compiled-in catalogue below ":/translations/" under a language
// key made from its file name ("en_GB.qm" -> "en_GB.QM") and installs the
// catalogues of one key on request. The host's catalogues sit directly in
// ":/translations/", each plug-in's in a subdirectory; where both translate
// a text, the host's translation shows.
class FRAMEWORK_EXPORT LanguageManager
{
public:
    // owner (the application object) becomes the parent of every translator.
    explicit LanguageManager(QObject *owner);

    void loadTranslations();
    // One entry per filed catalogue, the entries of one key together.
    QStringList languages() const;
    // An unknown or empty key leaves no catalogue installed.
    void setLanguage(const QString &key);

    // The key a resource path is filed under, or "" when the path is no
    // catalogue candidate (outside ":/translations/", or no "_" in its name).
    static QString languageKey(const QString &path);

private:
    Q_DISABLE_COPY(LanguageManager)

    QObject *owner;
    QList<QTranslator *> installed;
    // Per key, the most recently filed translator first.
    QHash<QString, QList<QTranslator *>> translators;
    // Keys in the order languages() lists them.
    QStringList keyOrder;
};
