#include "languagemanager.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>

#include <algorithm>

namespace {

const QString catalogueDir = QStringLiteral(":/translations/");

// The shipped languages in the order the language switch has always listed
// them; its first entry is the language of a first start. Qt's own hash order
// changes from run to run, so the order is written down here.
const QStringList shippedOrder = {
    QStringLiteral("de_DE.QM"), QStringLiteral("it_IT.QM"), QStringLiteral("en_GB.QM"),
    QStringLiteral("fr_FR.QM"), QStringLiteral("es_ES.QM"),
};

} // namespace

LanguageManager::LanguageManager(QObject *owner)
    : owner(owner)
{
}

QString LanguageManager::languageKey(const QString &path)
{
    if (!path.contains(catalogueDir))
        return QString();
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QStringList parts = fileName.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return QString();
    return parts.at(parts.size() - 2).toLower() + QLatin1Char('_') + parts.last().toUpper();
}

void LanguageManager::loadTranslations()
{
    // Catalogues lie below ":/translations/" only: the rest of the resource
    // tree (hundreds of entries, the toolkit's own among them) is not walked.
    QStringList paths;
    QDirIterator it(QStringLiteral(":/translations"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!languageKey(path).isEmpty())
            paths.append(path);
    }

    // The resource walk has no stable order. Filing the host's catalogues
    // (directly in ":/translations/") before the plug-ins' (one level deeper)
    // is what lets the host's translations win in setLanguage.
    std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        const int depthA = a.count(QLatin1Char('/'));
        const int depthB = b.count(QLatin1Char('/'));
        return depthA != depthB ? depthA < depthB : a < b;
    });

    for (const QString &path : qAsConst(paths)) {
        const QString key = languageKey(path);
        auto *translator = new QTranslator(owner);
        QString base = path;
        base.remove(QStringLiteral(".qm"), Qt::CaseSensitive);
        if (!translator->load(base)) {
            delete translator;
            continue;
        }
        if (!translators.contains(key))
            keyOrder.append(key);
        translators[key].prepend(translator);
    }

    // Shipped languages first in their fixed order, any others after them in
    // the order they were first filed.
    QStringList ordered;
    for (const QString &key : shippedOrder) {
        if (keyOrder.contains(key))
            ordered.append(key);
    }
    for (const QString &key : qAsConst(keyOrder)) {
        if (!ordered.contains(key))
            ordered.append(key);
    }
    keyOrder = ordered;
}

QStringList LanguageManager::languages() const
{
    QStringList result;
    for (const QString &key : keyOrder) {
        for (int i = 0; i < translators.value(key).size(); ++i)
            result.append(key);
    }
    return result;
}

void LanguageManager::setLanguage(const QString &key)
{
    for (QTranslator *translator : qAsConst(installed))
        QCoreApplication::removeTranslator(translator);
    installed = translators.value(key);
    // The application asks the most recently installed translator first, so
    // the plug-ins' catalogues (filed last, listed first) go in before the
    // host's.
    for (QTranslator *translator : qAsConst(installed))
        QCoreApplication::installTranslator(translator);
}
