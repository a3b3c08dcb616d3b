#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include "iiodevice.h"

// An IIoDevice that records what is asked of it and answers groupForKey
// from a table the test fills.
class FakeIoDevice : public IIoDevice
{
    Q_OBJECT
public:
    struct Call
    {
        QVariant request;
        ICommand *resultCommand = nullptr;
        ICommand *queueEmptyCommand = nullptr;
    };

    explicit FakeIoDevice(QObject *parent = nullptr);

    // Every value key of keys belongs to group.
    void addGroup(const QString &group, const QStringList &keys);

    QList<Call> calls;
    QHash<QString, QString> groupOfKey;
    bool open = true;
    int clearCount = 0;
    int replyTimeoutMs = 0;
    int retranslateCount = 0;
    QStringList opened;

    // The group keys of the recorded requests, in call order.
    QStringList requestedGroups() const;

public slots:
    QString groupForKey(QString key) override;
    void openDevice(QString name) override;
    void closeDevice() override;
    void loadGroup(QString group) override;
    void saveGroup(QVariantMap request) override;
    void clearRequests() override;
    bool isOpen() override;
    bool probe(QString name) override;
    void setReplyTimeout(int ms) override;
    void retranslate() override;
    void AddLoadRequest(QVariant request, ICommand *resultCommand,
                        ICommand *queueEmptyCommand = nullptr) override;

private slots:
    void onReadyRead() override {}
    void timeout() override {}
};
