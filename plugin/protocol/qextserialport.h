#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

enum BaudRateType { BAUD115200 = 115200 };
enum DataBitsType { DATA_8 = 8 };
enum ParityType { PAR_NONE = 0 };
enum StopBitsType { STOP_1 = 1 };
enum FlowType { FLOW_OFF = 0 };

// The device link's serial port: event driven, on QSerialPort.
//
// A port error that means the device is gone (read, write or resource error)
// closes the port once and emits portLost(); QSerialPort would otherwise
// repeat the error from its read notifier for as long as the port stays open.
// Modem lines cannot be set on a pseudo-terminal: that error is cleared and
// the port goes on.
class QextSerialPort : public QObject
{
    Q_OBJECT
public:
    enum QueryMode { EventDriven };

    explicit QextSerialPort(QueryMode mode = EventDriven, QObject *parent = nullptr);
    ~QextSerialPort() override;

    void setPortName(const QString &name);
    QString portName() const;

    bool open(QIODevice::OpenMode mode);
    void close();
    bool isOpen() const;

    void setBaudRate(BaudRateType rate);
    void setDataBits(DataBitsType bits);
    void setParity(ParityType parity);
    void setStopBits(StopBitsType bits);
    void setFlowControl(FlowType flow);
    void setDtr(bool set);
    void setRts(bool set);

    qint64 bytesAvailable() const;
    QByteArray read(qint64 maxSize);
    QByteArray readAll();
    qint64 write(const QByteArray &data);
    // Drops what was received but not read yet, here and in the driver.
    qint64 discardInput();
    // Takes what the driver holds without waiting and without readyRead(),
    // for a caller that must not miss bytes whose notice is still queued.
    void pollInput();

    // Test seam: a port without a device. open() always succeeds; the input
    // is what feed() gives (each call emits readyRead()), and what is
    // written is kept for takeWritten().
    void setMemoryMode(bool on);
    void feed(const QByteArray &bytes);
    QList<QByteArray> takeWritten();

    QString errorString() const;

    // Why the last open() failed: this user may not open the port (as
    // opposed to the port being held by another program, or gone).
    enum OpenError { NoOpenError, OpenDenied, OpenFailed };
    OpenError openError() const { return m_openError; }
    // The group whose members may read and write the port's node (the one a
    // user joins for access, "dialout" for most USB serial ports); its number
    // when it has no name. Empty when the node grants its group no such
    // access, belongs to root's group, or cannot be read.
    static QString nodeGroup(const QString &portName);

signals:
    void readyRead();
    void portLost();

private:
    void handleError(QSerialPort::SerialPortError error);
    void clearUnsupported();

    QSerialPort m_port;
    bool m_memory = false;
    bool m_memoryOpen = false;
    QByteArray m_memoryInput;
    QList<QByteArray> m_memoryWritten;
    bool m_lost = false;
    OpenError m_openError = NoOpenError;
    quint64 m_openCount = 0; // a late close must not hit a port opened since
};
