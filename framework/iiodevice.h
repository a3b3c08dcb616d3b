#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "framework_export.h"
#include "icommand.h"

// A device or a file behind one request interface. Requests and results are
// QVariantMaps keyed by group key and value keys.
class FRAMEWORK_EXPORT IIoDevice : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void connectionFailed();
    void connected();

public slots:
    virtual QString groupForKey(QString key) = 0;
    virtual void openDevice(QString name) = 0;
    virtual void closeDevice() = 0;
    virtual void loadGroup(QString group) = 0;
    virtual void saveGroup(QVariantMap request) = 0;
    virtual void clearRequests() = 0;
    virtual bool isOpen() = 0;
    virtual bool probe(QString name) = 0;
    virtual void setReplyTimeout(int ms) = 0;
    virtual void retranslate() = 0;
    virtual void AddLoadRequest(QVariant request, ICommand *resultCommand,
                                ICommand *queueEmptyCommand = nullptr) = 0;

private slots:
    virtual void onReadyRead() = 0;
    virtual void timeout() = 0;
};
