#include <QPluginLoader>
#include <QtTest>

#include "ivarnoplugin.h"

class TestPluginLoad : public QObject
{
    Q_OBJECT
private slots:
    void loadsFromPluginsFolder();
};

void TestPluginLoad::loadsFromPluginsFolder()
{
    const QString dir = qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/plugins");
    QPluginLoader loader(dir + QStringLiteral("/pravik13.so"));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("kiv.Varno.PluginInterface/1.0"));
    auto *plugin = qobject_cast<IVarnoPlugin *>(loader.instance());
    QVERIFY(plugin);
    QCOMPARE(plugin->getPluginName(), QStringLiteral("pravik"));
}

QTEST_MAIN(TestPluginLoad)
#include "tst_pluginload.moc"
