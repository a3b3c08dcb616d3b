#pragma once

#include <QDomDocument>
#include <QDomNode>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "iiodevice.h"

// Configuration backups ("*.bak") behind the device interface: a save files
// one device result map as a group element, a load hands every group back as
// a write request, so the controller moves maps between device and file
// unchanged.
class IoXmlFile : public IIoDevice
{
    Q_OBJECT
public:
    explicit IoXmlFile(QObject *parent = nullptr);

    // Far above any real backup, low enough that a hostile file costs little.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // Backups are three levels deep; the XML parser recurses per level.
    static constexpr int MaxDepth = 16;

    // Until commitSaves(), saves build the document in memory only, so that
    // a run of saves reaches the disk whole or not at all. openDevice() ends
    // it and drops what was held.
    void holdSaves();
    // Writes the held saves in place of the file; false (and writeFailed)
    // when that failed, the file then keeping its former content.
    bool commitSaves();
    // The group elements of the last load that it handed on no map for.
    QStringList skippedGroups() const { return skipped; }
    // The last load found the file over MaxFileSize and handed on nothing.
    bool lastLoadTooLarge() const { return tooLarge; }

signals:
    // A save could not be put on disk; the file keeps its former content.
    void writeFailed(QString fileName, QString reason);

public slots:
    QString groupForKey(QString key) override;
    void openDevice(QString name) override;
    void closeDevice() override;
    void loadGroup(QString group) override;
    void saveGroup(QVariantMap map) override;
    void clearRequests() override;
    bool isOpen() override;
    bool probe(QString name) override;
    void setReplyTimeout(int ms) override;
    void retranslate() override;
    void AddLoadRequest(QVariant request, ICommand *resultCommand,
                        ICommand *queueEmptyCommand = nullptr) override;

protected:
    // The file's content up to one byte past MaxFileSize; false when there
    // is no regular file to read.
    virtual bool readContent(QByteArray &content);
    // Puts the content in place of the file, whole or not at all.
    virtual bool writeContent(const QByteArray &content, QString &reason);

private slots:
    void onReadyRead() override;
    void timeout() override;

private:
    QDomNode openDocument(bool removeOld);
    bool acceptsEntry(const QString &group, const QString &key) const;
    bool writeDocument();

    QDomDocument document;
    ICommand *resultCommand = nullptr;
    ICommand *queueEmptyCommand = nullptr;
    QFile file;
    bool newFile = true;
    // The document holds saves that the last write could not put on disk;
    // the next save builds on it instead of on the stale file.
    bool writePending = false;
    bool holding = false;
    QStringList skipped;
    bool tooLarge = false;
};
